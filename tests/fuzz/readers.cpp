#include "fuzz/readers.h"

#include "analytics/client/zent_beacon_config.h"
#include "platform/assets/content.h"
#include "platform/net/uri.h"
#include "platform/storage/settings.h"
#include "save/avatars/dress_up_data_binary_serializer.h"
#include "save/items/item_records.h"
#include "save/scene/scene_records.h"
#include "save/store/byte_stream.h"
#include "save/store/data_manager.h"
#include "services/config/app_config_data.h"
#include "services/links/deep_link_routes.h"
#include "services/storage/saved_data_file.h"

namespace rozized::fuzz {
namespace {

std::string AsFile(const std::string& bytes) {
    const std::string path = engine::Application::PersistentDataPath() + "/input";
    engine::files::WriteAtomically(path, bytes);
    return path;
}

/// Puts the bytes where the store keeps that record and reads it, as a start does. Whatever they were, the store
/// then saves and reads a sound record in the same place, and keeps damaged bytes aside, untouched.
template <class T>
bool ReadInPlace(const std::string& bytes, const T& sound, std::string_view id, std::string_view folder) {
    const std::string path = DataManager::GetDataPath<T>(id, folder);
    engine::files::WriteAtomically(path, bytes);
    const bool accepted = DataManager::LoadData<T>(id, folder).has_value();
    const std::optional<std::string> aside = engine::files::Read(path + ".damaged");
    if (accepted == aside.has_value() || (aside && *aside != bytes)) {
        throw std::logic_error("A damaged record must be set aside as it was, and only a damaged one");
    }
    engine::files::Remove(path + ".damaged");
    DataManager::SaveData(id, sound, folder);
    const std::optional<T> again = DataManager::LoadData<T>(id, folder);
    if (!again || engine::ToJson(*again) != engine::ToJson(sound)) {
        throw std::logic_error("After a damaged record the store must save and read its place again");
    }
    return accepted;
}

SavableItemData SoundItem() {
    SavableItemData record;
    record.id = "Tray_1";
    record.prefabName = "Tray";
    record.position = {1.5f, -7, 0};
    record.containersData.list = {{{"Cup_1", "Cup_2"}}};
    return record;
}

std::string SampleRecord() {
    SoundItem().Save();
    return *engine::files::Read(DataManager::GetDataPath<SavableItemData>("Tray_1", DataManager::DRAGGABLE_ITEMS));
}

bool ReadRecord(const std::string& bytes) {
    return ReadInPlace(bytes, SoundItem(), "Tray_1", DataManager::DRAGGABLE_ITEMS);
}

SceneSavableItemsData SoundSceneList() { return {.savableItems = {{"Cup_1", "Tray_1", "Avatar_3"}}}; }

std::string SampleSceneList() {
    SoundSceneList().Save("Room");
    return *engine::files::Read(
        DataManager::GetDataPath<SceneSavableItemsData>(SceneSavableItemsData::FILE_NAME, "Room"));
}

bool ReadSceneList(const std::string& bytes) {
    return ReadInPlace(bytes, SoundSceneList(), SceneSavableItemsData::FILE_NAME, "Room");
}

SavableStaticContainerData SoundContainer() {
    SavableStaticContainerData record;
    record.id = "Fridge";
    record.SetComponentJSON("ClickActionStateChanger", R"({"stateIndex":1})");
    record.containersData.list = {{{"Milk_1"}}, {}};
    return record;
}

std::string SampleContainer() {
    DataManager::SaveData("Fridge", SoundContainer(), "Room");
    return *engine::files::Read(DataManager::GetDataPath<SavableStaticContainerData>("Fridge", "Room"));
}

bool ReadContainer(const std::string& bytes) { return ReadInPlace(bytes, SoundContainer(), "Fridge", "Room"); }

std::string SampleSettings() { return "server:\n  address: http://localhost:1\nads: {enabled: false}\n"; }

bool ReadSettings(const std::string& bytes) try {
    engine::Settings::Load(AsFile(bytes));
    return true;
} catch (const std::runtime_error&) {
    return false;
}

std::string SampleOutfit() {
    ByteWriter out;
    out.Int32(2);
    for (const char* itemID : {"hat_cap", "top_shirt"}) {
        out.String(itemID);
        out.Int32(3);  // category
        out.Int32(1);  // palettes
        out.String("Clothes");
        out.Float(0.5f);
        out.Int32(4);
    }
    return out.bytes;
}

bool ReadOutfit(const std::string& bytes) try {
    return !DressUpDataBinarySerializer::ReadList(bytes).empty();
} catch (const std::runtime_error&) {
    return false;
}

std::string SampleSavedData() { return R"({"pairs":[{"k":"runs","v":"3"},{"k":"name","v":"\u00e9\ud83d\ude00"}]})"; }

bool ReadSavedData(const std::string& bytes) { return SavedDataFile::Read(AsFile(bytes)).has_value(); }

std::string SampleAppConfig() { return *engine::Content::ReadText("config/app_config.android.json"); }

bool ReadAppConfig(const std::string& bytes) {
    const auto config = engine::FromJson<AppConfigData>(bytes);
    return config && config->info;
}

std::string SampleAnalyticsConfig() {
    return R"({"trackingEndpoint":"http://localhost/t","timestamp":1893456000000,"maxSessionLength":1.5e3,)"
           R"("eventThrottlingEnabled":true,"eventThrottlingWindow":10,"eventThrottlingThreshold":2,)"
           R"("defaultEvents":[{"ev":"start","en":true,"mts":-1,"mp":4,"p":100,"pr":[{"k":"every","v":"2.5"}]}]})";
}

bool ReadAnalyticsConfig(const std::string& bytes) {
    auto config = engine::FromJson<ZentBeaconPackage::ZentBeaconConfig>(bytes);
    if (!config || !config->IsValid()) return false;
    config->UpdateEventThrottling();
    for (ZentBeaconPackage::EventConfig* event : config->AllEvents()) {
        event->GetInt("every", 0);
        event->GetFloat("every", 0);
        if (event->CanSend(0.5, 2) == ZentBeaconPackage::SendResult::Success) event->UpdateStats(1, 1);
    }
    return true;
}

std::string SampleLink() { return "rozized://user@open:80/scene/?name=Main%20Map&count=2#top"; }

bool ReadLink(const std::string& bytes) {
    const std::optional<engine::Uri> link = engine::Uri::Parse(bytes);
    return link && DeepLinkQuery::Parse(link->query);
}

constexpr Reader kReaders[] = {
    {"record", SampleRecord, ReadRecord},
    {"scene-list", SampleSceneList, ReadSceneList},
    {"container", SampleContainer, ReadContainer},
    {"settings", SampleSettings, ReadSettings, true},
    {"outfit", SampleOutfit, ReadOutfit},
    {"saved-data", SampleSavedData, ReadSavedData},
    {"app-config", SampleAppConfig, ReadAppConfig},
    {"analytics-config", SampleAnalyticsConfig, ReadAnalyticsConfig},
    {"link", SampleLink, ReadLink},
};

}  // namespace

std::span<const Reader> Readers() { return kReaders; }

}  // namespace rozized::fuzz
