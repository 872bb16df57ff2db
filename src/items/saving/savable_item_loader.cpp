/*
 * Makes items from their records and keeps the lists in which they are found. LoadItem checks the
 * record, mends its position, turns down a duplicate and fetches the template; MakeItem then
 * applies the record, and the contents follow in a task of their own. `loadedItems` and
 * `itemIndex` describe the same items and have to change together, while avatars have a plain list
 * without an index. ResetLoadedItems has to run before a location's items are made, as it empties
 * both and turns listing on.
 */
#include "items/saving/savable_item_loader.h"

#include "items/model/item_base.h"
#include "items/saving/savable_item.h"
#include "items/saving/savable_items_factory.h"
#include "items/saving/savable_items_manager.h"
#include "items/saving/scene_records.h"
#include "save/store/data_manager.h"
#include "services/assets/assets_bundle_wrapper.h"

namespace rozized {

using engine::Ref;

namespace {

std::vector<Ref<SavableItem>> loadedItems;
std::vector<Ref<SavableItem>> loadedAvatars;
bool listsItems = false;

/// What `loadedItems` holds, found by object and by id. An item is filed under its id when it is first looked for,
/// since it is listed before it is given its record's id; the index may keep items that have since gone or changed
/// their id, which each look-up checks.
struct ItemIndex {
    std::unordered_set<Ref<SavableItem>> listed;
    std::unordered_map<std::string, std::vector<Ref<SavableItem>>> byId;
    std::vector<Ref<SavableItem>> unfiled;

    void Clear() {
        listed.clear();
        byId.clear();
        unfiled.clear();
    }
    void FileNewcomers() {
        // The exchange empties `unfiled` before the walk, so an item that NoteIdChanged adds while
        // InstanceID runs goes into a fresh list and does not disturb this one.
        for (const Ref<SavableItem>& item : std::exchange(unfiled, {})) {
            // As a search of the list would, this draws an id for an item that has none.
            if (item && listed.contains(item)) byId[item->InstanceID()].push_back(item);
        }
    }
    SavableItem* Find(std::string_view id) {
        FileNewcomers();
        const auto filed = byId.find(std::string(id));
        if (filed == byId.end()) return nullptr;
        // An item filed under "a" and renamed to "b" is filed again under "b"; its old entry stays
        // until "a" is next looked for, and is dropped here. OriginalID is compared because it
        // draws no new id.
        std::erase_if(filed->second, [&](const Ref<SavableItem>& item) {
            return !item || !listed.contains(item) || item->OriginalID() != id;
        });
        if (filed->second.empty()) {
            byId.erase(filed);
            return nullptr;
        }
        return filed->second.front().Get();
    }
};
[[clang::no_destroy]] ItemIndex itemIndex;

bool CheckValid(const SavableItemData& data) {
    if (!SavableItemLoader::IsDataValid(data)) {
        engine::LogError(fmt::format("Item data is not valid: {} ", data.id));
        return false;
    }
    // GetPrefabPath puts the name into a path as it stands, so a name that leads out of the items'
    // folder has to be stopped before that.
    if (!engine::files::StaysInside(data.prefabName)) {
        engine::LogWarning(
            fmt::format("The record of {} names a template outside the items: {}", data.id, data.prefabName));
        return false;
    }
    return true;
}

SavableItem& MakeItem(SavableItem& prefab, const SavableItemData& data) {
    SavableItemsFactory* factory = SavableItemsFactory::Instance();
    // The factory sets neither place nor activity, so the item is not ready for use until OnLoaded
    // has run.
    SavableItem& item = factory ? factory->GetSavableItem(prefab) : engine::Instantiate(prefab);
    item.OnLoaded(data);
    return item;
}

}  // namespace

std::vector<Ref<SavableItem>>& SavableItemLoader::LoadedItems() { return loadedItems; }

std::vector<Ref<SavableItem>>& SavableItemLoader::LoadedAvatars() { return loadedAvatars; }

void SavableItemLoader::ResetLoadedItems() {
    loadedItems.clear();
    itemIndex.Clear();
    listsItems = true;
}

void SavableItemLoader::ForgetLoadedItems() {
    // Clearing a vector keeps its storage; exchanging it for an empty one lets the storage go too.
    std::exchange(loadedItems, {});
    itemIndex = {};
}

void SavableItemLoader::AddLoadedItemToList(SavableItem* savableItem) {
    if (!savableItem || !listsItems || savableItem->IsAvatar()) return;
    // The set tells at once whether the item is listed already, which keeps duplicates out of the
    // list.
    if (!itemIndex.listed.insert(savableItem).second) return;
    loadedItems.emplace_back(savableItem);
    itemIndex.unfiled.emplace_back(savableItem);
}

void SavableItemLoader::RemoveItemFromList(SavableItem* savableItem) {
    if (itemIndex.listed.erase(savableItem) > 0) std::erase(loadedItems, savableItem);
}

void SavableItemLoader::NoteIdChanged(SavableItem& savableItem) {
    if (itemIndex.listed.contains(&savableItem)) itemIndex.unfiled.emplace_back(&savableItem);
}

void SavableItemLoader::AddLoadedAvatar(SavableItem& loadedAvatar) { loadedAvatars.emplace_back(&loadedAvatar); }

SavableItem* SavableItemLoader::GetItemByID(std::string_view itemID) { return itemIndex.Find(itemID); }

std::string SavableItemLoader::GetPrefabPath(std::string_view prefabName) {
    return fmt::format("{}{}{}", DRAGGABLE_ITEMS_DIRECTORY, prefabName, PREFAB_EXTENSION);
}

SavableItemLoader::ItemTask SavableItemLoader::GetPrefabObject(std::string prefabName) {
    if (IsAvatarTemplate(prefabName)) co_return engine::Template<SavableItem>(prefabName).Get();
    co_return co_await AssetsBundleWrapper::LoadAsset<SavableItem>(GetPrefabPath(prefabName), AssetBundleNames::Items);
}

SavableItemLoader::ItemTask SavableItemLoader::LoadItem(SavableItemData data) {
    if (!CheckValid(data)) co_return nullptr;
    SavableItem::KeepPositionOnTheMap(data);
    const SavableItem* existing = data.IsAvatar() ? FindBySaveID(loadedAvatars, data.id) : GetItemByID(data.id);
    // An item that merely has this id, with no record applied to it yet, does not stop the load.
    if (existing && existing->IsLoaded()) {
        if (!engine::Contains(data.prefabName, SavableItem::AVATAR_PREFAB_NAME)) {
            engine::LogWarning(
                fmt::format("Tried loading item that is loaded already: {} {}", data.id, data.prefabName));
        }
        co_return nullptr;
    }
    // Remembered before the wait: if another location has become active by the time the template
    // arrives, the item would be made in the wrong one.
    const Ref<engine::Scene> scene = &engine::Scenes::Active();
    const Ref<SavableItem> prefab = co_await GetPrefabObject(data.prefabName);
    if (!prefab)
        engine::LogWarning(fmt::format("The record of {} names no template there is: {}", data.id, data.prefabName));
    if (!prefab || scene != &engine::Scenes::Active()) co_return nullptr;

    SavableItem& item = MakeItem(*prefab, data);
    // The record is moved away only now, after MakeItem has read it. Nobody awaits this task;
    // IsLoadingContainerItems tells when it is done.
    item.LoadContainerItems(std::move(data));
    co_return &item;
}

SavableItemLoader::ItemTask SavableItemLoader::CloneSavableItem(Ref<SavableItem> item) {
    SavableItemData data = item->GetSavableItemData();
    if (!CheckValid(data)) co_return nullptr;
    // Has to come before MakeItem, which gives the record to the copy; with the old id, the copy
    // and the original would share one file.
    if (!item->GetItemBase() || !item->GetItemBase()->IsAvatar()) data.ResetID(item->Name());

    const Ref<SavableItem> prefab = co_await GetPrefabObject(data.prefabName);
    if (!prefab) {
        engine::LogError(fmt::format("Item data is null: {} {}", data.id, data.prefabName));
        co_return nullptr;
    }
    SavableItem& clone = MakeItem(*prefab, data);
    // The copy matches its own `loadedData`, so a comparison alone could find nothing to save,
    // though its new id has no file yet.
    clone.MarkUnsaved();
    co_return &clone;
}

void SavableItemLoader::SaveItemToOtherScene(SceneNames scene, engine::Vec3 position, SavableItem* item) {
    if (!item) return;
    // The item and what it holds are listed by the other location, and left out by this one, in the same step or
    // not at all: no start finds it in both.
    DataManager::Batch batch;
    // Stays inside the batch because it also writes the records of the items inside.
    SavableItemData record = item->GetSavableItemData();
    record.position = position;
    record.isInsideOtherObject = false;
    item->SaveData(record);
    SceneSavableItemsData::UpdateData({record.id}, engine::EnumName(scene));
    // Has to precede SaveNow, which writes this location's list from the loaded items and would
    // otherwise name the item here as well.
    RemoveItemFromList(item);
    item->GetEntity().SetActive(false);
    try {
        if (SavableItemsManager* location = SavableItemsManager::Instance()) location->SaveNow();
        batch.Commit();
    } catch (...) {
        // Undoes the hiding and the delisting, so that the item goes on in this location, and
        // leaves the error to the caller.
        item->GetEntity().SetActive(true);
        AddLoadedItemToList(item);
        throw;
    }
}

}  // namespace rozized
