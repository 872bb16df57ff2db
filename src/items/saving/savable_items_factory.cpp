/*
 * Hands out loose items by template: those already in the scene first, in the order they were
 * added, then products of the template's pool.
 */
#include "items/saving/savable_items_factory.h"

#include "items/saving/savable_item.h"

namespace rozized {

ENGINE_REGISTER(SavableItemsFactory);

SavableItem& SavableFactory::GetSavableObject() {
    if (sceneItems.empty()) return static_cast<SavableItem&>(GetProduct());
    const engine::Ref<SavableItem> item = sceneItems.front();
    sceneItems.pop_front();
    return *item;
}

void SavableFactory::AddInitialSceneItems(SavableItem& item) { sceneItems.emplace_back(&item); }

void SavableFactory::AddObjectToFactoryPool(SavableItem& item) { pooler.AddObjectToUnusedObjectList(item); }

SavableItem& SavableItemsFactory::GetSavableItem(SavableItem& prefab) {
    SavableFactory& factory = savableFactories.try_emplace(prefab.PrefabName(), prefab, GetEntity()).first->second;
    // A pool may outlast the template it was built from; it is then built anew around the one just
    // given.
    if (!factory.GetPrefab()) factory = SavableFactory(prefab, GetEntity());
    return factory.GetSavableObject();
}

}  // namespace rozized
