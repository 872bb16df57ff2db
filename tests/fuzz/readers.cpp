/*
 * Pairs a maker of sample bytes with a reader of arbitrary bytes for a set of input formats,
 * listed in kReaders. A reader returns whether it accepted the input; refusing is a normal result,
 * while a broken promise is thrown as std::logic_error, which the handlers for std::runtime_error
 * here let through. Many readers write the input to a real place under the persistent data folder
 * and call the game's own loading code on it. Inputs share those folders, the settings and some
 * live objects, so readers clear what an earlier input would leave in the way.
 */
#include "fuzz/readers.h"

#include "ads/services/ad_services.h"
#include "analytics/client/zent_beacon_config.h"
#include "devtools/saved_data/game_snapshot_controller.h"
#include "dressup/records/dress_up_data_binary_serializer.h"
#include "home/decor/home_area_item_loader.h"
#include "home/decor/home_area_savable_component.h"
#include "items/saving/item_records.h"
#include "items/saving/savable_static_item.h"
#include "items/saving/scene_records.h"
#include "platform/assets/content.h"
#include "platform/net/uri.h"
#include "platform/render/texture.h"
#include "platform/storage/settings.h"
#include "platform/storage/zip_utils.h"
#include "save/store/byte_stream.h"
#include "save/store/data_manager.h"
#include "services/config/app_config.h"
#include "services/config/app_config_data.h"
#include "services/links/deep_link_routes.h"
#include "services/storage/saved_data.h"
#include "services/storage/saved_data_file.h"
#include "stations/drawing/drawing_surface.h"
#include "stations/rewards/rewards_data_manager.h"

namespace rozized::fuzz {
namespace {

// Every call overwrites the same file, so the path returned holds these bytes only until the next
// call.
std::string AsFile(const std::string& bytes) {
    const std::string path = engine::Application::PersistentDataPath() + "/input";
    engine::files::WriteAtomically(path, bytes);
    return path;
}

/// Puts the bytes where the store keeps that record and reads it, as a start does. Whatever they were, the store
/// then saves and reads a sound record in the same place, and keeps damaged bytes aside, untouched. A record that its
/// file names is read with that id whatever its text says, and one whose text says another is kept aside too, and
/// written again with its id.
template <class T>
bool ReadInPlace(const std::string& bytes, const T& sound, std::string_view id, std::string_view folder) {
    const std::string path = DataManager::GetDataPath<T>(id, folder);
    engine::files::WriteAtomically(path, bytes);
    const std::optional<T> read = DataManager::LoadData<T>(id, folder);
    // Loading keeps bytes that it cannot use, or has to correct, under the same path with .damaged
    // added.
    const std::optional<std::string> aside = engine::files::Read(path + ".damaged");
    bool mended = false;
    // A record whose text names another id, say Cup_1 in the file of Tray_1, must come back with
    // the id Tray_1. It counts as mended if there is a copy aside and the file no longer holds the
    // input.
    if constexpr (NamedByItsFile<T>) {
        if (read && read->id != id) throw std::logic_error("A record's id must be the name of its file");
        mended = read && aside && engine::files::Read(path) != bytes;
    }
    // Normally exactly one of the two exists: a record read or a copy set aside. A mended record
    // has both. In either case the copy must equal the input byte for byte.
    if ((read.has_value() == aside.has_value() && !mended) || (aside && *aside != bytes)) {
        throw std::logic_error("A damaged record must be set aside as it was, and only a damaged one");
    }
    const bool accepted = read.has_value();
    // Has to go before the next input, which would otherwise find this copy and seem damaged.
    engine::files::Remove(path + ".damaged");
    DataManager::SaveData(id, sound, folder);
    const std::optional<T> again = DataManager::LoadData<T>(id, folder);
    // For types named by their file, sound must already carry the id that it is filed under; a
    // differing one would come back changed and fail here.
    if (!again || engine::ToJson(*again) != engine::ToJson(sound)) {
        throw std::logic_error("After a damaged record the store must save and read its place again");
    }
    return accepted;
}

// The id must match the one that ReadRecord files it under. The braces give one container holding
// two items.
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
    // These are the bytes that the store itself writes, so the sample follows the format as it
    // changes.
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

// The handler covers the whole function. A runtime_error is an ordinary refusal; other exceptions
// go on to the caller.
bool ReadSettings(const std::string& bytes) try {
    engine::Settings::Load(AsFile(bytes));
    return true;
} catch (const std::runtime_error&) {
    return false;
}

std::string SampleOutfit() {
    ByteWriter out;
    // The number of items comes first. Each item then has its id, category and number of palettes,
    // and its palette a name, a float and an integer. Both counts must match the entries written
    // below.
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
    // A well-formed list of no items counts as not accepted, because the result is judged by its
    // content.
    return !DressUpDataBinarySerializer::ReadList(bytes).empty();
} catch (const std::runtime_error&) {
    return false;
}

// The raw string leaves the Unicode escapes to the JSON reader: an accented letter, then a
// surrogate pair that forms a single character.
std::string SampleSavedData() { return R"({"pairs":[{"k":"runs","v":"3"},{"k":"name","v":"\u00e9\ud83d\ude00"}]})"; }

bool ReadSavedData(const std::string& bytes) { return SavedDataFile::Read(AsFile(bytes)).has_value(); }

std::string SampleAppConfig() { return *engine::Content::ReadText("config/app_config.android.json"); }

bool ReadAppConfig(const std::string& bytes) {
    const auto config = engine::FromJson<AppConfigData>(bytes);
    return config && config->info;
}

std::string SampleAnalyticsConfig() {
    // Has a number with an exponent, a negative one and one inside a string, so that several ways
    // of reading numbers are reached.
    return R"({"trackingEndpoint":"http://localhost/t","timestamp":1893456000000,"maxSessionLength":1.5e3,)"
           R"("eventThrottlingEnabled":true,"eventThrottlingWindow":10,"eventThrottlingThreshold":2,)"
           R"("defaultEvents":[{"ev":"start","en":true,"mts":-1,"mp":4,"p":100,"pr":[{"k":"every","v":"2.5"}]}]})";
}

bool ReadAnalyticsConfig(const std::string& bytes) {
    auto config = engine::FromJson<ZentBeaconPackage::ZentBeaconConfig>(bytes);
    if (!config || !config->IsValid()) return false;
    config->UpdateEventThrottling();
    for (ZentBeaconPackage::EventConfig* event : config->AllEvents()) {
        // The sample holds "2.5" under this key, which is read once as an integer and once as a
        // float. The results are dropped; the calls just have to get through.
        event->GetInt("every", 0);
        event->GetFloat("every", 0);
        if (event->CanSend(0.5, 2) == ZentBeaconPackage::SendResult::Success) event->UpdateStats(1, 1);
    }
    return true;
}

// Uses the parts of a URI together: scheme, user, host, port, path, query with an escaped space,
// and fragment.
std::string SampleLink() { return "rozized://user@open:80/scene/?name=Main%20Map&count=2#top"; }

bool ReadLink(const std::string& bytes) {
    const std::optional<engine::Uri> link = engine::Uri::Parse(bytes);
    return link && DeepLinkQuery::Parse(link->query);
}

/// Objects of shipped templates whose savable components a record restores; made once, and kept.
class Holders {
public:
    explicit Holders(std::initializer_list<const char*> templates) {
        for (const char* name : templates) {
            engine::Entity& object = engine::Template<engine::Entity>(name).Instantiate();
            // Includes inactive children, so parts that are hidden at the start are saved and
            // restored like the rest.
            for (SavableStaticItem* item : object.GetComponentsInChildren<SavableStaticItem>(engine::Inactive::Include))
                items.emplace_back(item);
        }
    }

    /// The texts of every savable component, under the keys that their objects file them by.
    SavableStaticContainerData Capture(std::string id) const {
        SavableStaticContainerData record;
        record.id = std::move(id);
        for (const SavableStaticItem* item : items) {
            for (const auto& [key, component] : item->SavableComponents()) {
                // Empty entries are skipped and the first component under a key wins, so a later
                // item with the same key adds nothing.
                if (component && !record.componentsData.Contains(key))
                    record.componentsData[key] = component->GetComponentDataJSON();
            }
        }
        return record;
    }

    /// Restores every object from the record, as a start does. What they then hold must save as a record that
    /// restores to itself.
    void Restore(const SavableStaticItemData& record) const {
        for (SavableStaticItem* item : items) item->OnLoaded(record);
        // The record passed in need not come back word for word. What the objects hold after the
        // first load is the reference: loading that record again and capturing must give the same
        // JSON.
        const SavableStaticContainerData once = Capture(record.id);
        for (SavableStaticItem* item : items) item->OnLoaded(once);
        if (engine::ToJson(Capture(record.id)) != engine::ToJson(once)) {
            throw std::logic_error("A restored state must save as a record that restores to the same state");
        }
    }

private:
    std::vector<engine::Ref<SavableStaticItem>> items;
};

const Holders& Stations() {
    static const Holders holders{"DeliveryStation", "PackingStation", "LabSmartboard"};
    return holders;
}

// Taken from the live objects, so a savable component added to one of the templates joins the
// record without a change here.
SavableStaticContainerData SoundStations() { return Stations().Capture("Station"); }

std::string SampleStations() {
    DataManager::SaveData("Station", SoundStations(), "Room");
    return *engine::files::Read(DataManager::GetDataPath<SavableStaticContainerData>("Station", "Room"));
}

bool ReadStations(const std::string& bytes) {
    if (!ReadInPlace(bytes, SoundStations(), "Station", "Room")) return false;
    Stations().Restore(DataManager::LoadData<SavableStaticContainerData>("Station", "Room").value());
    return true;
}

std::string SampleRewards() { return engine::ToJson(RewardsDataManager::LoadData()); }

/// The rewards station keeps its countdown among the saved values.
bool ReadRewards(const std::string& bytes) {
    const std::string aside = std::string(RewardsDataManager::SAVE_DATA_KEY) + ".unreadable";
    // A marker left by an earlier input would make this one look refused.
    SavedData::DeleteKey(aside);
    SavedData::SetJSON(RewardsDataManager::SAVE_DATA_KEY, bytes);
    const RewardsSaveData record = RewardsDataManager::LoadData();
    // Runs for a refused input too, since LoadData returns a record either way.
    RewardsDataManager::CalculateTimeLeft(record);
    const bool accepted = !SavedData::HasKey(aside);
    if (!accepted && SavedData::GetJSON(aside) != bytes) {
        throw std::logic_error("An unreadable rewards record must be kept aside as it was");
    }
    // Empty input never counts as accepted, even when nothing was set aside.
    return accepted && !bytes.empty();
}

const Holders& Decor() {
    static const Holders holders{"I_9001_0_Sofa1", "I_9035_0_Curtains1", "PaintableArea"};
    return holders;
}

SavableStaticContainerData SoundDecor() {
    SavableStaticContainerData record = Decor().Capture("Sofa_1");
    const SavableStaticContainerData made = HomeAreaItemLoader::MakeHomeRecord("Sofa_1", "Sofas/Sofa", {4, -6, 0});
    // Entries from MakeHomeRecord replace captured ones under the same key.
    for (const auto& [key, text] : made.componentsData) record.componentsData[key] = text;
    record.containersData.list = {{{"Cup_1"}}};
    return record;
}

std::string SampleDecor() {
    HomeAreaItemLoader::SaveItemToHome(SoundDecor());
    return *engine::files::Read(
        DataManager::GetDataPath<SavableStaticContainerData>("Sofa_1", SavableStaticItem::HOME_AREA_ITEMS));
}

/// A piece of decor in the home, with its paint, curtains and side, and where it stands.
bool ReadDecor(const std::string& bytes) {
    if (!ReadInPlace(bytes, SoundDecor(), "Sofa_1", SavableStaticItem::HOME_AREA_ITEMS)) return false;
    const auto record =
        DataManager::LoadData<SavableStaticContainerData>("Sofa_1", SavableStaticItem::HOME_AREA_ITEMS).value();
    Decor().Restore(record);
    if (const std::string* text = record.componentsData.Find(HomeAreaSavableComponent::SAVE_KEY)) {
        if (const auto decor = engine::FromJson<HomeAreaData>(*text)) {
            HomeAreaItemLoader::GetTemplatePath(decor->prefabPath);
        }
    }
    return true;
}

constexpr engine::Vec2i kDrawingSize{48, 32};

std::string SampleDrawing() {
    engine::Texture picture(kDrawingSize, {200, 40, 90, 255});
    picture.SetPixel({3, 4}, {0, 0, 0, 0});
    return picture.ToPng();
}

/// A drawing of the easel or the smartboard, read back at the size of its canvas. One that cannot be read is kept
/// aside as it was, and the canvas starts blank and can be saved and read again.
bool ReadDrawing(const std::string& bytes) {
    const std::string path = DrawingSurface::FilePath("Easel_1");
    engine::files::WriteAtomically(path, bytes);
    DrawingSurface surface;
    const DrawingSurface::LoadResult result = surface.Load("Easel_1", kDrawingSize);
    // The file was written just now, so Missing cannot be right. Whatever the input, the surface
    // must end with a texture of the canvas's size, not of the picture's.
    if (result == DrawingSurface::LoadResult::Missing || !surface.HasTexture() ||
        surface.GetTexture()->Size() != kDrawingSize) {
        throw std::logic_error("A drawing must be read, or set aside, into a canvas of its size");
    }
    const bool accepted = result == DrawingSurface::LoadResult::Loaded;
    const std::optional<std::string> aside = engine::files::Read(path + ".unreadable");
    // Loaded and set aside exclude each other, and one of them must have happened; the copy must
    // equal the input.
    if (accepted == aside.has_value() || (aside && *aside != bytes)) {
        throw std::logic_error("An unreadable drawing must be set aside as it was, and only an unreadable one");
    }
    engine::files::Remove(path + ".unreadable");
    // Draws first, so that even a canvas left blank by a refusal has something to save. In the
    // condition below Save runs before Load, so Load reads back the file just written.
    surface.DrawCircle({0.5f, 0.5f}, 3, {1, 1, 1, 1});
    if (!surface.Save("Easel_1") || surface.Load("Easel_1", kDrawingSize) != DrawingSurface::LoadResult::Loaded) {
        throw std::logic_error("After an unreadable drawing the canvas must save and read its place again");
    }
    return accepted;
}

std::string SampleAdsConfig() {
    std::string config = *engine::Content::ReadText("config/app_config.android.json");
    // The shipped one has ads off; this one has them on, so that the services read every part of it.
    const std::string off = R"("ads_enabled":false)";
    if (const auto at = config.find(off); at != std::string::npos)
        config.replace(at, off.size(), R"("ads_enabled":true)");
    return config;
}

/// The configuration as the game keeps its last download, read at a start when no server answers, and then by the
/// ads services, which set up their networks and places and are asked for an ad at each.
bool ReadAdsConfig(const std::string& bytes) {
    engine::Settings::Set("config.primary", "");
    engine::Settings::Set("config.secondary", "");
    // Has to be in place before Init and Update, which are to take the configuration from it.
    engine::files::WriteAtomically(engine::Application::PersistentDataPath() + "/app_config.json", bytes);
    AppConfig::Init();
    AppConfig::Update();
    AdServices::Init();
    for (int frame = 0; frame < 3; ++frame) AdServices::Update();
    for (const AppConfigLocation& location : AppConfig::ads) AdServices::CanShowAd(AdLocationKeyword(location.keyword));
    // The state alone is not enough: a start that ends up on the embedded configuration has not
    // accepted the input.
    return AppConfig::GetState() == AppConfig::State::Loaded && !AppConfig::using_embeded_config;
}

std::string SampleSnapshotArchive() {
    const std::string data = engine::Application::PersistentDataPath() + "/archive";
    // Packs a deeply nested file, a file at the top and an empty folder, so that unpacking meets
    // entries of different kinds and depths.
    engine::files::WriteAtomically(data + "/Data/Room/SavableItemData/Cup_1.data", "cup");
    engine::files::WriteAtomically(data + "/settings.json", R"({"runs":"3"})");
    engine::files::MakeFolders(data + "/empty");
    // The archive lies beside the folder being packed, so it does not pack itself.
    const std::string archive = engine::Application::PersistentDataPath() + "/archive.zip";
    engine::ZipUtils::Zip(data, archive, engine::ZipUtils::CompressionLevel::Optimal, false);
    engine::files::Remove(data);
    return *engine::files::Read(archive);
}

/// A snapshot as the service sends it, unpacked where the console stages it. Nothing may land outside that folder.
bool ReadSnapshotArchive(const std::string& bytes) {
    // The target is one level down, so an entry named ../x would land in staging, where the check
    // below notices it.
    const std::string around = engine::Application::PersistentDataPath() + "/staging", inside = around + "/inside";
    engine::files::Remove(around);
    engine::files::MakeFolders(inside);
    std::istringstream stream(bytes);
    const bool accepted = engine::ZipUtils::Extract(stream, inside);
    const std::vector<std::string> beside = engine::files::ListFiles(around),
                                   folders = engine::files::ListFolders(around);
    if (!beside.empty() || folders.size() != 1) throw std::logic_error("An archive must not unpack outside its folder");
    engine::files::Remove(around);
    return accepted;
}

std::string SampleSnapshotReply() {
    return R"({"status":"success","SID":"a1","files":[{"creation_date":"2026-05-01 10:20:30","name":"before",)"
           R"("url":"https://snapshots.invalid/before.zip"},{"creation_date":"2026-05-02","name":"after","url":""}]})";
}

/// What the snapshot service answers to a login, a list or a change.
bool ReadSnapshotReply(const std::string& bytes) {
    const auto base = snapshot_data::ReadBaseResponse(bytes);
    const auto login = snapshot_data::ReadLoginResponse(bytes);
    const auto list = snapshot_data::ReadGetSnapshotsResponse(bytes);
    // The three read the same bytes and must agree on whether they are a reply at all; after that,
    // testing list stands for the other two.
    if (base.has_value() != login.has_value() || base.has_value() != list.has_value()) {
        throw std::logic_error("Every reply of the service must be read alike");
    }
    if (!list) return false;
    for (const GameSnapshot& snapshot : list->GetGameSnapshots()) {
        // Names come straight from the reply, so the check has to cope with any text; its verdict
        // is not used.
        GameSnapshotController::IsValidName(snapshot.name, "load");
    }
    return true;
}

std::string SampleJournal() {
    // W gives the length in bytes of the text after its line: "new a" is 5 and "new made" 8. R
    // names the file gone, which ReadJournal creates beforehand.
    return "batch\nW 5 /before/files/records/a\nnew a\nW 8 /before/files/records/sub/made\nnew made\n"
           "R /before/files/records/gone\nend\n";
}

/// The journal of a save that a start finishes, here as an earlier version left it in a folder that has moved since.
/// Whatever it names, nothing outside its folder changes.
bool ReadJournal(const std::string& bytes) {
    const std::string data = engine::Application::PersistentDataPath(), folder = data + "/journaled";
    // Clears the results of the previous input, so each starts from the same folder.
    engine::files::Remove(folder);
    engine::files::WriteAtomically(folder + "/records/gone", "old");
    engine::files::WriteAtomically(folder + "/records.journal", bytes);
    const auto around = [&] { return std::pair(engine::files::ListFiles(data), engine::files::ListFolders(data)); };
    // Taken after the folder is set up and before the journal runs, so a difference comes from
    // FinishBatch.
    const auto before = around();
    bool finished = false;
    try {
        engine::files::FinishBatch(folder + "/records.journal");
        // A journal that cannot be used may be set aside as damaged without an exception, so
        // returning normally is not yet success.
        finished = !engine::files::IsFile(folder + "/records.journal.damaged");
    } catch (const engine::files::Error&) {
        // A file that it names could not be written, as a disk may refuse one.
    }
    // Checked after a failed write as well, since the handler above falls through to here.
    if (around() != before) throw std::logic_error("A journal must act only inside its folder");
    return finished;
}

// Adding a format means writing a maker and a reader and adding a row here. Flags left out take
// the defaults of Reader.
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
    {"stations", SampleStations, ReadStations},
    {"rewards", SampleRewards, ReadRewards},
    {"decor", SampleDecor, ReadDecor},
    {"drawing", SampleDrawing, ReadDrawing},
    {"ads-config", SampleAdsConfig, ReadAdsConfig},
    {"snapshot-archive", SampleSnapshotArchive, ReadSnapshotArchive, false, true},
    {"snapshot-reply", SampleSnapshotReply, ReadSnapshotReply},
    {"journal", SampleJournal, ReadJournal},
};

}  // namespace

std::span<const Reader> Readers() { return kReaders; }

}  // namespace rozized::fuzz
