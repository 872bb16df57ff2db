#include "items/saving/savable_items_manager.h"

#include "foundation/helpers/collection_extensions.h"
#include "foundation/logging/log.h"
#include "items/model/item_base.h"
#include "items/model/items_container.h"
#include "items/model/order_controller.h"
#include "items/saving/avatars_bar.h"
#include "items/saving/default_items_loader.h"
#include "items/saving/savable_item.h"
#include "items/saving/savable_item_loader.h"
#include "items/saving/scene_records.h"
#include "save/store/data_manager.h"

namespace rozized {

using CollectionExtensions::RemoveEmptyValues;
using engine::Ref;
using engine::Task;

ENGINE_REGISTER(SavableItemsManager);

namespace {

/// The records of what has left the game since the last save that went in.
std::vector<std::string> leftTheGame;

/// The template that all loose items extend; a record of it shows nothing.
constexpr std::string_view kGenericTemplate = "Draggable";

template <class T>
void AddOnce(std::vector<Ref<T>>& objects, T* object) {
    if (!CollectionExtensions::Contains(objects, object)) objects.emplace_back(object);
}

/// In the home, only what has a record is shown.
template <class T>
void HideAll(std::vector<Ref<T>>& objects, std::string_view listName) {
    RemoveEmptyValues(objects, true, listName);
    for (T* object : std::vector(objects)) object->GetEntity().SetActive(false);
}

template <class Save>
void GuardSave(const SavableStaticItem& object, Save save) {
    try {
        save();
    } catch (...) {
        engine::LogError(fmt::format("Saving failed for {} object", object.Name()), &object);
        engine::LogCurrentException(&object);
    }
}

/// A fixed object that is hidden is not in the location (the home hides the decor it has no record of); a loose item
/// that is hidden still is, and the location's list or its container names it, so its record is written all the same.
template <class T>
void TrySaveSceneData(std::vector<Ref<T>> objects) {
    for (T* object : objects) {
        constexpr bool loose = std::is_same_v<T, SavableItem>;
        if (object && (loose || object->GetEntity().IsActiveSelf())) GuardSave(*object, [&] { object->TrySaveData(); });
    }
}

void SaveBarShelves() {
    const IAvatarsBar* bar = IAvatarsBar::Current();
    if (!bar) return;
    for (SavableStaticContainer* shelf : bar->ItemShelves()) {
        GuardSave(*shelf, [&] {
            DataManager::SaveData(shelf->InstanceID(), shelf->GetStaticContainerData(), DataManager::ITEMS_BAR_FOLDER);
        });
    }
}

/// The savable objects of the scene that stay where they are.
std::vector<SavableStaticItem*> FixedObjects(engine::Entity& sceneRoot) {
    auto objects = sceneRoot.GetComponentsInChildren<SavableStaticItem>(engine::Inactive::Include);
    std::erase_if(objects, [](const SavableStaticItem* object) { return !object->IsFixedObject(); });
    return objects;
}

}  // namespace

void SavableItemsManager::Describe(engine::Type<SavableItemsManager>& type) {
    type.Field("savableStaticItems", &SavableItemsManager::savableStaticItems);
    type.Field("savableStaticContainers", &SavableItemsManager::savableStaticContainers);
    type.Field("savableStaticContainerPortals", &SavableItemsManager::savableStaticContainerPortals);
    type.ExecutionOrder(-1);
}

void SavableItemsManager::OnWire() {
    const std::vector<SavableStaticItem*> objects = FixedObjects(GetEntity().Root());
    for (SavableStaticItem* object : objects) {
        if (object->OriginalID().empty()) {
            std::string path = engine::ReplaceAll(object->GetEntity().Path(), "/", ".");
            path.erase(0, path.find_first_not_of('.'));
            const bool unique = std::ranges::count(objects, object->Name(), &SavableStaticItem::Name) == 1;
            object->SetItemID(unique ? object->Name() : path);
        }
        auto* portal = dynamic_cast<SavableStaticContainerPortal*>(object);
        if (portal) AddOnce(savableStaticContainerPortals, portal);
        if (!portal || !portal->IsFromOtherScene()) AddSavableStaticItemToSavableList(object);
    }
}

void SavableItemsManager::OnValidate(engine::Problems& problems) {
    std::unordered_set<std::string> ids;
    for (const SavableStaticItem* object : FixedObjects(GetEntity().Root())) {
        if (!ids.insert(object->OriginalID()).second) {
            problems.Report(fmt::format("two objects have the save id '{}'", object->OriginalID()));
        }
    }
}

void SavableItemsManager::OnCreate() {
    SingletonBehaviour::OnCreate();
    if (IsInstance()) SavableItemLoader::LoadedAvatars().clear();
}

// The location's items go with it, and so does what finds them: kept until the next location's load, it would lie
// among the next location's objects, which then could not take the room that this location leaves in one piece.
void SavableItemsManager::OnDestroy() {
    if (IsInstance()) SavableItemLoader::ForgetLoadedItems();
    SingletonBehaviour::OnDestroy();
}

void SavableItemsManager::OnStart() {
    if (!IsInstance()) return;
    // A location laid over another scene, as a link may ask, would take that scene's records for its own and write
    // its own into that scene's folder: it is shown as it comes, and nothing of it is saved.
    if (GetEntity().GetScene() != &engine::Scenes::Active()) {
        return engine::LogWarning(fmt::format("{} is laid over {}, and is neither restored nor saved",
                                              GetEntity().GetScene()->Name(), engine::Scenes::Active().Name()));
    }
    LoadScene(engine::Scenes::Active().Name());
}

void SavableItemsManager::OnPause(bool paused) {
    if (paused) {
        TrySaveData(true, false);
    } else {
        isSceneSaved = false;
    }
}

void SavableItemsManager::AddSavableStaticItemToSavableList(SavableStaticItem* item) {
    if (auto* container = dynamic_cast<SavableStaticContainer*>(item)) {
        AddOnce(savableStaticContainers, container);
    } else if (item) {
        AddOnce(savableStaticItems, item);
    }
}

void SavableItemsManager::RemoveSavableStaticItemFromSavableList(SavableStaticItem* item) {
    std::erase(savableStaticContainers, item);
    std::erase(savableStaticItems, item);
}

void SavableItemsManager::ValidateItemsLists() {
    RemoveEmptyValues(savableStaticContainers, true, "savableStaticContainers");
    RemoveEmptyValues(savableStaticContainerPortals, true, "savableStaticContainerPortals");
    RemoveEmptyValues(savableStaticItems, true, "savableStaticItems");
    RemoveEmptyValues(SavableItemLoader::LoadedItems(), true, "LoadedItems");
    RemoveEmptyValues(SavableItemLoader::LoadedAvatars(), true, "LoadedAvatars");
}

// Loading

Task<> SavableItemsManager::LoadScene(std::string sceneName) {
    SavableItemLoader::ResetLoadedItems();
    ValidateItemsLists();
    DefaultItemsLoader::TryCopyDefaultData(sceneName);
    DefaultItemsLoader::TryCopyAvatarsData();
    avatarsSceneData = AvatarsSceneData::Load();

    co_await LoadLooseItems(sceneName);
    co_await LoadStaticItems(sceneName);
    co_await LoadStaticContainers(sceneName);
    co_await LoadPortals();
    co_await LoadAvatars(sceneName);
    co_await LoadItemsSelectionData();
    isSceneLoaded = true;

    onItemsLoaded.Raise();
}

bool SavableItemsManager::IsLoadFinished() const {
    const auto isLoading = [](const SavableItem* item) { return item && item->IsLoadingContainerItems(); };
    return isSceneLoaded && std::ranges::none_of(SavableItemLoader::LoadedItems(), isLoading) &&
           std::ranges::none_of(SavableItemLoader::LoadedAvatars(), isLoading);
}

Task<> SavableItemsManager::LoadLooseItems(std::string sceneName) {
    std::optional<SceneSavableItemsData> list = SceneSavableItemsData::Load(sceneName);
    if (!list) list = SceneSavableItemsData::Rebuild(sceneName);
    unreadableItems.clear();
    for (const std::string& id : list->savableItems.list) {
        const auto record = DataManager::LoadData<SavableItemData>(id, DataManager::DRAGGABLE_ITEMS);
        if (!record && DataManager::CannotRead<SavableItemData>(id, DataManager::DRAGGABLE_ITEMS)) {
            unreadableItems.push_back(id);
        } else if (!record) {
            const bool isAvatar = engine::Contains(id, SavableItem::AVATAR_PREFAB_NAME);
            engine::LogWarning(fmt::format(
                "{}{:.200}", isAvatar ? "Trying to load avatar from wrong path: " : "SavableItemData is null: ", id));
        } else if (record->prefabName != kGenericTemplate && !co_await SavableItemLoader::LoadItem(*record)) {
            engine::LogWarning(fmt::format("Loaded Item is null: {} {}", record->prefabName, id));
        }
    }
}

Task<> SavableItemsManager::LoadStaticItems(std::string sceneName) {
    const auto records = DataManager::LoadAllData<SavableStaticItemData>(sceneName);
    const bool isHome = sceneName == SavableStaticItem::HOME_AREA_ITEMS;
    if (isHome && DataManager::HasFolder<SavableStaticItemData>(sceneName)) {
        HideAll(savableStaticItems, "savableStaticItems");
    }
    for (const SavableStaticItemData& record : records) {
        if (SavableStaticItem* item = FindBySaveID(savableStaticItems, record.id)) {
            if (isHome) item->GetEntity().SetActive(true);
            item->OnLoaded(record);
        } else if (const IRecordedDecor* decor = isHome ? IRecordedDecor::Current() : nullptr) {
            co_await decor->LoadFixedItem(record, this);
        }
    }
}

Task<> SavableItemsManager::LoadStaticContainers(std::string sceneName) {
    const auto records = DataManager::LoadAllData<SavableStaticContainerData>(sceneName);
    const bool isHome = sceneName == SavableStaticItem::HOME_AREA_ITEMS;
    if (isHome && DataManager::HasFolder<SavableStaticContainerData>(sceneName)) {
        HideAll(savableStaticContainers, "savableStaticContainers");
    }
    for (const SavableStaticContainerData& record : records) {
        const Ref<SavableStaticContainer> container = FindBySaveID(savableStaticContainers, record.id);
        if (isHome && !container) {
            if (const IRecordedDecor* decor = IRecordedDecor::Current()) {
                AddSavableStaticItemToSavableList(co_await decor->LoadContainer(record));
            }
            continue;
        }
        if (isHome) container->GetEntity().SetActive(true);
        co_await LoadSavableStaticItemContainer(record, container, false);
    }
}

Task<> SavableItemsManager::LoadPortals() {
    for (const auto& portal : std::vector(savableStaticContainerPortals)) {
        if (!portal || !portal->IsFromOtherScene()) continue;
        const std::string origin = engine::EnumName(portal->OriginalScene());
        if (auto record = DataManager::LoadData<SavableStaticContainerData>(portal->InstanceID(), origin)) {
            co_await LoadSavableStaticItemContainer(std::move(*record), portal, true);
        }
    }
}

Task<> SavableItemsManager::LoadAvatars(std::string sceneName) {
    if (!avatarsSceneData) co_return;
    IdList inBar;
    for (const AvatarSceneInfo& entry : std::vector(avatarsSceneData->avatarSceneInfo)) {
        if (entry.sceneName == sceneName) {
            if (auto record = entry.GetAvatarData()) co_await SavableItemLoader::LoadItem(std::move(*record));
        } else if (entry.sceneName == AvatarSceneInfo::SLOTS || AvatarSceneInfo::IsPlayerCreated(entry.avatarID)) {
            inBar.list.push_back(entry.avatarID);
        }
    }
    const Ref<IAvatarsBar> bar = IAvatarsBar::Current();
    if (!bar) co_return;
    SavableStaticContainerData record;
    record.id = AVATARS_CONTAINER_ID;
    record.containersData.list = {inBar};
    co_await LoadSavableStaticItemContainer(std::move(record), &bar->AvatarsSlot(), false);
}

Task<> SavableItemsManager::LoadItemsSelectionData() {
    const Ref<IAvatarsBar> bar = IAvatarsBar::Current();
    if (!bar) co_return;
    for (const auto& record : DataManager::LoadAllData<SavableStaticContainerData>(DataManager::ITEMS_BAR_FOLDER)) {
        co_await LoadSavableStaticItemContainer(record, FindBySaveID(bar->ItemShelves(), record.id), false);
    }
}

Task<> SavableItemsManager::LoadSavableStaticItemContainer(SavableStaticContainerData data,
                                                           Ref<SavableStaticContainer> item, bool isPortal) {
    if (!item && isPortal) item = FindBySaveID(savableStaticContainerPortals, data.id);
    if (!item && !isPortal) item = FindBySaveID(savableStaticContainers, data.id);
    if (item) {
        co_await item->OnLoaded(std::move(data), isPortal);
    } else {
        engine::LogWarning(
            fmt::format("container '{}' not exist in scene {}", data.id, engine::Scenes::Active().Name()));
    }
}

// Saving

void SavableItemsManager::TrySaveData(bool validatePositions, bool invokePreSaveAction) {
    if (isSceneSaved || !IsLoadFinished()) return;
    if (invokePreSaveAction) PreSaveAction.Raise();
    BeforeEverySave.Raise();
    ValidateItemsLists();
    if (validatePositions) {
        const auto settle = [](SavableItem* item) { engine::Guard(item, [&] { item->TrySetLastValidPosition(); }); };
        std::ranges::for_each(std::vector(SavableItemLoader::LoadedItems()), settle);
        std::ranges::for_each(std::vector(SavableItemLoader::LoadedAvatars()), settle);
    }
    try {
        SaveData();
        isSceneSaved = true;
    } catch (const engine::files::Error& error) {
        engine::LogError(
            fmt::format("The save of {} could not be written whole: {}", engine::Scenes::Active().Name(), error.what()),
            this);
    }
}

void SavableItemsManager::SaveNow() {
    if (!IsLoadFinished()) return;
    BeforeEverySave.Raise();
    ValidateItemsLists();
    SaveData();
}

void SavableItemsManager::SaveData() {
    Log::Message("<color=cyan>TrySaveData</color> " + engine::Scenes::Active().Name());
    // Every record of the location, the bar and the avatars goes in at once, or none does.
    DataManager::Batch batch;
    // First, so that an item made again under the same id is written after all.
    const std::size_t leaving = leftTheGame.size();
    for (const std::string& path : leftTheGame) DataManager::Batch::RemoveFile(path);
    engine::Guard(this, [&] { UpdateAvatarsSceneData(); });
    engine::Guard(this, SaveBarShelves);
    TrySaveSceneData(savableStaticContainerPortals);
    TrySaveSceneData(savableStaticItems);
    engine::Guard(this, [&] {
        SceneSavableItemsData::SaveSceneSavableItemsData(SavableItemLoader::LoadedItems(), unreadableItems);
    });
    TrySaveSceneData(SavableItemLoader::LoadedItems());
    TrySaveSceneData(savableStaticContainers);
    engine::Guard(this, [] { OnSaveGathered.Raise(); });
    // A saved value that one act changed with these records (a balance and the note it paid for) goes in with them.
    DataManager::Batch::TakeInSavedValues();
    batch.Commit();
    // Only now: after a failed commit they are still on file, and go with the next save.
    leftTheGame.erase(leftTheGame.begin(), leftTheGame.begin() + static_cast<std::ptrdiff_t>(leaving));
}

void SavableItemsManager::DeleteAtNextSave(std::string recordPath) {
    if (!recordPath.empty()) leftTheGame.push_back(std::move(recordPath));
}

// Avatars

bool SavableItemsManager::IsAvatarInSlotsContainer(const OrderController* orderController) {
    const ItemsContainer* container = orderController ? orderController->CurrentContainer() : nullptr;
    return container && container->GetComponent<IAvatarsBarRow>();
}

void SavableItemsManager::UpdateAvatarsSceneData() {
    const IAvatarsBarPages* pages = IAvatarsBarPages::Current();
    if (!avatarsSceneData || !pages) return;
    std::erase_if(avatarsSceneData->avatarSceneInfo,
                  [](const AvatarSceneInfo& entry) { return entry.avatarID.empty(); });
    for (SavableItem* avatar : SavableItemLoader::LoadedAvatars()) GuardSave(*avatar, [&] { UpdateAvatar(*avatar); });
    pages->OrderAvatars(avatarsSceneData->avatarSceneInfo);
    avatarsSceneData->Save();
}

void SavableItemsManager::UpdateAvatar(SavableItem& avatar) {
    const std::string& scene = engine::Scenes::Active().Name();
    const bool inSlots = IsAvatarInSlotsContainer(avatar.GetOrderController());
    AvatarSceneInfo* entry = avatarsSceneData->Find(avatar.InstanceID());
    if (!entry) {
        entry = &avatarsSceneData->avatarSceneInfo.emplace_back(avatar.InstanceID(), "");
        entry->TrySaveAvatarData(avatar, inSlots ? AvatarSceneInfo::SLOTS : scene, false, true);
    } else if (inSlots) {
        // One that lives in another location, and only shows in this one's bar, keeps its place there. One that lives
        // in the bar has its place in the bar, and is written whole: a spot on the map it came from is off another's.
        const bool livesInTheBar = entry->sceneName == scene || entry->sceneName == AvatarSceneInfo::SLOTS;
        entry->TrySaveAvatarData(avatar, livesInTheBar ? AvatarSceneInfo::SLOTS : "", !livesInTheBar, false);
    } else {
        entry->TrySaveAvatarData(avatar, scene, false, false);
    }
}

bool SavableItemsManager::IsAvatarInOtherScene(std::string_view avatarID) {
    const AvatarSceneInfo* entry = avatarsSceneData ? avatarsSceneData->Find(avatarID) : nullptr;
    return entry && entry->sceneName != engine::Scenes::Active().Name();
}

void SavableItemsManager::UpdateAvatarScene(std::string_view avatarID) {
    if (AvatarSceneInfo* entry = avatarsSceneData ? avatarsSceneData->Find(avatarID) : nullptr) {
        entry->sceneName = engine::Scenes::Active().Name();
    }
}

void SavableItemsManager::MoveAvatarToOtherScene(ItemBase& avatar, const std::string& sceneName,
                                                 engine::Vec3 desiredPosition) {
    if (!avatarsSceneData) return;
    const std::string id = avatar.ItemID();
    auto& loaded = SavableItemLoader::LoadedAvatars();
    const auto claimed =
        std::ranges::find_if(loaded, [&](const SavableItem* each) { return each && each->InstanceID() == id; });
    const Ref<SavableItem> leaving = claimed == loaded.end() ? nullptr : *claimed;
    // So that the save of this location does not claim it again.
    if (leaving) loaded.erase(claimed);
    const std::vector<AvatarSceneInfo> listed = avatarsSceneData->avatarSceneInfo;
    AvatarSceneInfo* entry = avatarsSceneData->Find(id);
    if (!entry) entry = &avatarsSceneData->avatarSceneInfo.emplace_back(id, sceneName);
    // Its record, the list that names its location and this location without it and what it holds go in together, so
    // that no start finds it in both locations, or in neither.
    try {
        DataManager::Batch batch;
        entry->TrySaveAvatarData(*avatar.GetSavableItem(), sceneName, false, true, desiredPosition);
        avatarsSceneData->Save();
        SaveNow();
        batch.Commit();
    } catch (const engine::files::Error& error) {
        engine::LogError(fmt::format("{} could not be moved to {}: {}", id, sceneName, error.what()), this);
        // It stays where it is on file, and the next save of this location writes it there.
        avatarsSceneData->avatarSceneInfo = listed;
        if (leaving) loaded.push_back(leaving);
    }
}

}  // namespace rozized
