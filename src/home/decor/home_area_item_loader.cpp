/*
 * Turns the home's records into decor objects and writes records for new decor. On loading,
 * DecorOf() reads and checks the record's decor entry, LoadHomeAreaItem() makes the object from
 * its template, and the object's savable component then restores the rest from the same record.
 * Fixed items and containers take this path separately, because their records differ in type and a
 * container's restoring has to be awaited. The object at the end of the file offers both paths to
 * the location's manager.
 */
#include "home/decor/home_area_item_loader.h"

#include "home/decor/home_area_savable_component.h"
#include "home/decor/item_home_area.h"
#include "items/saving/savable_items_manager.h"
#include "items/saving/savable_static_container.h"
#include "save/store/data_manager.h"
#include "services/assets/assets_bundle_wrapper.h"
#include "services/storage/saved_data.h"

namespace rozized {

using engine::Ref;
using engine::Task;

namespace {

void WarnAbout(const SavableStaticItemData& data, std::string_view problem) {
    engine::LogWarning(fmt::format("container '{}' {} {}", data.id, problem, engine::Scenes::Active().Name()));
}

template <class T>
T* SavableOf(const ItemHomeArea& item, const SavableStaticItemData& data) {
    T* savable = item.GetComponent<T>();
    if (!savable) WarnAbout(data, "not exist in scene");
    return savable;
}

/// The decor that a record of the home names. One whose entry does not fit, or names decor outside its folder, can
/// make nothing and is set aside.
template <class Record>
std::optional<HomeAreaData> DecorOf(const SavableStaticItemData& data) {
    const std::string* json = data.componentsData.Find(HomeAreaSavableComponent::SAVE_KEY);
    // A record without a decor entry is passed over quietly; only an entry that is present but
    // unusable is set aside.
    if (!json) return std::nullopt;
    const SavedState<HomeAreaData> state(*json);
    std::string damage = state.damage;
    // The path is checked as stored, before LoadHomeAreaItem() joins it to the decor folder.
    if (state.value && engine::files::StaysInside(state.value->prefabPath)) return state.value;
    if (state.value) damage = "it names decor outside its folder: " + state.value->prefabPath;
    if (!damage.empty()) {
        // Record has to be the type that the record was filed as, since the type takes part in
        // finding its data.
        DataManager::SetAsideData<Record>(
            data.id, SavableStaticItem::HOME_AREA_ITEMS,
            fmt::format("the state {} does not fit: {}", HomeAreaSavableComponent::SAVE_KEY, damage));
    }
    return std::nullopt;
}

}  // namespace

// On an older installation "Old/Chairs/Stool" becomes "Stool"; from the threshold on it is kept
// whole. A path without a slash also survives the cut, as npos + 1 wraps to 0. A missing version
// counts as 0, and so as older.
std::string HomeAreaItemLoader::GetTemplatePath(std::string_view storedPath) {
    const bool whole = SavedData::GetInt("first_launch_version_code", 0) >= WHOLE_PATHS_VERSION_CODE;
    return GetFullPath(whole ? storedPath : storedPath.substr(storedPath.rfind('/') + 1));
}

// Always builds the container type, which can stand for a fixed item too: SaveItemToHome() picks
// the kind by whether container lists were added.
SavableStaticContainerData HomeAreaItemLoader::MakeHomeRecord(std::string id, std::string prefabPath,
                                                              engine::Vec3 position) {
    SavableStaticContainerData record;
    record.id = std::move(id);
    record.SetComponentJSON(HomeAreaSavableComponent::SAVE_KEY,
                            engine::ToJson(HomeAreaData{position, std::move(prefabPath)}));
    return record;
}

void HomeAreaItemLoader::SaveItemToHome(const SavableStaticContainerData& decor,
                                        const std::vector<SavableItemData>& heldItems) {
    // Opened before the first Save(), so that the held items and the decor that lists them belong
    // to the same step.
    DataManager::Batch batch;
    for (const SavableItemData& item : heldItems) item.Save();
    if (decor.containersData.list.empty()) {
        // The base-class reference makes SaveData() deduce the fixed item's record type; passing
        // decor itself would file it as a container.
        const SavableStaticItemData& fixed = decor;
        DataManager::SaveData(decor.id, fixed, SavableStaticItem::HOME_AREA_ITEMS);
    } else {
        DataManager::SaveData(decor.id, decor, SavableStaticItem::HOME_AREA_ITEMS);
    }
    batch.Commit();
}

// The decor is taken by value because the coroutine still reads its position after the wait, when
// a caller's object could be gone.
Task<Ref<ItemHomeArea>> HomeAreaItemLoader::LoadHomeAreaItem(HomeAreaData decor) {
    const std::string path = GetTemplatePath(decor.prefabPath);
    const Ref<ItemHomeArea> source =
        co_await AssetsBundleWrapper::LoadAsset<ItemHomeArea>(path, AssetBundleNames::Decor);
    if (!source) {
        engine::LogWarning("Item was not found on path: " + path);
        co_return nullptr;
    }
    ItemHomeArea& item = engine::Instantiate(*source, {.position = decor.homeAreaPosition});
    // Starts the piece with its play-mode pointer events on; its own OnStart() then switches it to
    // whatever mode the home is in.
    item.EnableCustomizationMode(false);
    co_return &item;
}

Task<Ref<SavableStaticItem>> HomeAreaItemLoader::LoadHomeAreaSavableStaticItemAsync(SavableStaticItemData data,
                                                                                    Ref<SavableItemsManager> saving) {
    Ref<ItemHomeArea> item;
    if (const std::optional<HomeAreaData> decor = DecorOf<SavableStaticItemData>(data))
        item = co_await LoadHomeAreaItem(*decor);
    SavableStaticItem* savable = item ? SavableOf<SavableStaticItem>(*item, data) : nullptr;
    if (savable) {
        // Restored before it joins the saving list, so that what is listed already carries the
        // record's state.
        savable->OnLoaded(data);
        saving->AddSavableStaticItemToSavableList(savable);
    }
    co_return savable;
}

Task<Ref<SavableStaticContainer>> HomeAreaItemLoader::LoadHomeAreaSavableStaticItemContainer(
    SavableStaticContainerData data) {
    Ref<ItemHomeArea> item;
    if (const std::optional<HomeAreaData> decor = DecorOf<SavableStaticContainerData>(data))
        item = co_await LoadHomeAreaItem(*decor);
    if (!item) {
        WarnAbout(data, "not loaded");
        co_return nullptr;
    }
    const Ref<SavableStaticContainer> container = SavableOf<SavableStaticContainer>(*item, data);
    // The record is moved away only here, after SavableOf() has had its id for a warning.
    if (container) co_await container->OnLoaded(std::move(data));
    co_return container;
}

namespace {

/// The home's decor, as the location's manager brings back the pieces that only their records know of.
class HomeDecor final : public IRecordedDecor {
public:
    // Registers this object as the one that answers for recorded decor.
    HomeDecor() { Answer(*this); }
    Task<Ref<SavableStaticItem>> LoadFixedItem(SavableStaticItemData record,
                                               Ref<SavableItemsManager> saving) const override {
        return HomeAreaItemLoader::LoadHomeAreaSavableStaticItemAsync(std::move(record), saving);
    }
    Task<Ref<SavableStaticContainer>> LoadContainer(SavableStaticContainerData record) const override {
        return HomeAreaItemLoader::LoadHomeAreaSavableStaticItemContainer(std::move(record));
    }
};
// Nothing refers to this by name: constructing it at program start is what registers it, and its
// static lifetime keeps the registered reference valid.
const HomeDecor homeDecor;

}  // namespace

}  // namespace rozized
