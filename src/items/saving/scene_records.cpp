/*
 * Keeps the ids of a scene's loose items in one file under a fixed name in the scene's folder.
 * SaveSceneSavableItemsData writes the active scene's list anew from the live items, while
 * UpdateData adds ids to the stored list of a given scene. When that list has a file that does not
 * load, UpdateData turns to Rebuild, which works the list out from the saved records. Rebuild only
 * returns its result, and the caller saves it.
 */
#include "items/saving/scene_records.h"

#include "foundation/helpers/collection_extensions.h"
#include "items/model/item_base.h"
#include "items/model/items_container.h"
#include "items/saving/savable_item.h"
#include "save/store/data_manager.h"

namespace rozized {

void SceneSavableItemsData::Describe(engine::Type<SceneSavableItemsData>& type) {
    type.Field("savableItems", &SceneSavableItemsData::savableItems);
}

std::optional<SceneSavableItemsData> SceneSavableItemsData::Load(std::string_view sceneName) {
    return DataManager::LoadData<SceneSavableItemsData>(FILE_NAME, sceneName);
}

SceneSavableItemsData SceneSavableItemsData::Rebuild(std::string_view sceneName) {
    std::unordered_set<std::string> claimed;
    // Takes items as well as containers, since an item can hold others too. An id found in one of
    // the holder's lists is not loose.
    const auto claim = [&](const SavableStaticContainerData& holder) {
        for (const IdList& held : holder.containersData.list) claimed.insert(held.list.begin(), held.list.end());
    };
    for (const std::string& scene : engine::Scenes::BuildList()) {
        if (scene == sceneName) continue;
        // This calls Load and not Rebuild: two scenes with damaged lists would otherwise rebuild
        // each other without end. A list that does not load claims nothing.
        if (const auto other = Load(scene))
            claimed.insert(other->savableItems.list.begin(), other->savableItems.list.end());
    }
    // Unlike the loop above, this one includes the scene itself, because what its own containers
    // hold is not loose either.
    for (const std::string& scene : engine::Scenes::BuildList()) {
        std::ranges::for_each(DataManager::LoadAllData<SavableStaticContainerData>(scene), claim);
    }
    std::ranges::for_each(DataManager::LoadAllData<SavableStaticContainerData>(DataManager::ITEMS_BAR_FOLDER), claim);
    std::ranges::for_each(DataManager::LoadAllData<SavableItemData>(DataManager::AVATARS_FOLDER), claim);
    // The items are kept because they are gone through twice. A holder may come after what it
    // holds, so the claims must be complete before the first item is judged.
    const std::vector<SavableItemData> items = DataManager::LoadAllData<SavableItemData>(DataManager::DRAGGABLE_ITEMS);
    std::ranges::for_each(items, claim);

    SceneSavableItemsData rebuilt;
    const std::string prefix = std::string(sceneName) + "_";
    for (const SavableItemData& item : items) {
        // For a scene named Home the prefix is Home_, so Home_Cup passes and HomeGarden_Cup does
        // not.
        if (item.IsLoose() && item.id.starts_with(prefix) && !claimed.contains(item.id)) {
            rebuilt.savableItems.list.push_back(item.id);
        }
    }
    // Sorting makes the result independent of the order in which the records were read.
    std::ranges::sort(rebuilt.savableItems.list);
    engine::LogWarning(
        fmt::format("The list of the loose items of {} is missing or damaged, and is made again from the "
                    "{} records that name it",
                    sceneName, rebuilt.savableItems.list.size()));
    return rebuilt;
}

void SceneSavableItemsData::Save(std::string_view sceneName) const {
    DataManager::SaveSceneItem(FILE_NAME, *this, sceneName);
}

void SceneSavableItemsData::SaveSceneSavableItemsData(const std::vector<engine::Ref<SavableItem>>& items,
                                                      const std::vector<std::string>& unreadable) {
    SceneSavableItemsData record;
    for (const SavableItem* item : items) {
        if (!item || item->IsAvatar()) continue;
        const ItemsContainer* container = item->CurrentContainer();
        if (!container) {
            record.savableItems.list.push_back(item->InstanceID());
        } else if (engine::Contains(item->PrefabName(), "BasePet")) {
            const std::string& owner = container->SelfItem() ? container->SelfItem()->Name() : container->Name();
            engine::LogInfo(fmt::format("<color=yellow>{} is inside container {}</color>", item->InstanceID(), owner));
        }
    }
    for (const std::string& id : unreadable) {
        // Without this step, an item that could not be read would drop out of the list at this
        // save. An id that is listed already is not added again.
        if (!CollectionExtensions::Contains(record.savableItems.list, id)) record.savableItems.list.push_back(id);
    }
    record.Save(DataManager::SceneItemsSavingSubfolder());
}

void SceneSavableItemsData::UpdateData(const std::vector<std::string>& newSavableItems, std::string_view sceneName) {
    const bool damaged = DataManager::HasData<SceneSavableItemsData>(FILE_NAME, sceneName);
    std::optional<SceneSavableItemsData> loaded = Load(sceneName);
    // A list that loads is used, although damaged is true then as well, since it only says that a
    // file exists. If nothing loads, it decides between Rebuild and an empty list.
    SceneSavableItemsData record = loaded ? std::move(*loaded) : damaged ? Rebuild(sceneName) : SceneSavableItemsData();
    for (const std::string& id : newSavableItems) {
        // A list of a and b, given b, c and c, becomes a, b, c.
        if (!CollectionExtensions::Contains(record.savableItems.list, id)) record.savableItems.list.push_back(id);
    }
    record.Save(sceneName);
}

void SceneData::Describe(engine::Type<SceneData>& type) {
    type.Field("sceneDataObjects", &SceneData::sceneDataObjects);
    type.Field("sceneContainerData", &SceneData::sceneContainerData);
}

}  // namespace rozized
