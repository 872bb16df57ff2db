/*
 * Stores, per scene, a list of item IDs. SaveSceneSavableItemsData builds the list afresh from
 * live items and replaces the record, while UpdateData adds IDs to the stored record without
 * needing the items themselves.
 */
#include "save/scene/scene_records.h"

#include "foundation/helpers/collection_extensions.h"
#include "items/containers/items_container.h"
#include "items/model/item_base.h"
#include "save/items/savable_item.h"
#include "save/store/data_manager.h"

namespace rozized {

void SceneSavableItemsData::Describe(engine::Type<SceneSavableItemsData>& type) {
    type.Field("savableItems", &SceneSavableItemsData::savableItems);
}

std::optional<SceneSavableItemsData> SceneSavableItemsData::Load(std::string_view sceneName) {
    return DataManager::LoadData<SceneSavableItemsData>(FILE_NAME, sceneName);
}

void SceneSavableItemsData::Save(std::string_view sceneName) const {
    DataManager::SaveSceneItem(FILE_NAME, *this, sceneName);
}

void SceneSavableItemsData::SaveSceneSavableItemsData(const std::vector<engine::Ref<SavableItem>>& items) {
    SceneSavableItemsData record;
    for (const SavableItem* item : items) {
        // A null reference is passed over, and an avatar does not go into the list.
        if (!item || item->IsAvatar()) continue;
        const ItemsContainer* container = item->CurrentContainer();
        // Items in a container stay out of the list. One whose prefab name contains "BasePet" is
        // logged, under the name of the container's item or, without such an item, of the
        // container itself.
        if (!container) {
            record.savableItems.list.push_back(item->InstanceID());
        } else if (engine::Contains(item->PrefabName(), "BasePet")) {
            const std::string& owner = container->SelfItem() ? container->SelfItem()->Name() : container->Name();
            engine::LogInfo(fmt::format("<color=yellow>{} is inside container {}</color>", item->InstanceID(), owner));
        }
    }
    record.Save(DataManager::SceneItemsSavingSubfolder());
}

// Stored IDs stay, and one already listed is not added again: [a, b] updated with [b, c, c]
// becomes [a, b, c]. Without a stored record the list starts empty.
void SceneSavableItemsData::UpdateData(const std::vector<std::string>& newSavableItems, std::string_view sceneName) {
    SceneSavableItemsData record = Load(sceneName).value_or(SceneSavableItemsData());
    for (const std::string& id : newSavableItems) {
        if (!CollectionExtensions::Contains(record.savableItems.list, id)) record.savableItems.list.push_back(id);
    }
    record.Save(sceneName);
}

void SceneData::Describe(engine::Type<SceneData>& type) {
    type.Field("sceneDataObjects", &SceneData::sceneDataObjects);
    type.Field("sceneContainerData", &SceneData::sceneContainerData);
}

}  // namespace rozized
