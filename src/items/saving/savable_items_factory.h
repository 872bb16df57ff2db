#pragma once

#include <deque>

#include "foundation/factories/prefab_factory.h"
#include "platform/scene/singleton_behaviour.h"

namespace rozized {

class SavableItem;

/// The pool of one loose item's template.
class SavableFactory : public PrefabFactory {
public:
    using PrefabFactory::PrefabFactory;

    SavableItem& GetSavableObject();
    /// An item that is in the scene already, to be handed out before any copy.
    void AddInitialSceneItems(SavableItem& item);
    void AddObjectToFactoryPool(SavableItem& item);

private:
    std::deque<engine::Ref<SavableItem>> sceneItems;
};

/// Makes the loose items that a scene restores. Templates with the same `prefabName` share a pool.
class SavableItemsFactory : public engine::SingletonBehaviour<SavableItemsFactory> {
public:
    static constexpr std::string_view KEY_SCENE_MODIFIED = "_scene_modified";

    /// Sets no position, parent, activity or data.
    SavableItem& GetSavableItem(SavableItem& prefab);

private:
    std::unordered_map<std::string, SavableFactory> savableFactories;
};

}  // namespace rozized
