#pragma once

#include "foundation/scenes/scene_names.h"
#include "platform/engine.h"
#include "save/store/data_manager.h"

namespace rozized {

class ItemDraggable;

/// The kinds of one location that the delivery station may order or bring, and how many of each it holds now and
/// held at the start of the game, whether it is loaded or only saved.
class DeliveryItemsSO : public engine::Asset {
public:
    /// By template name.
    using Amounts = engine::OrderedMap<std::string, int>;

    static void Describe(engine::Type<DeliveryItemsSO>& type);

    /// Up to `count` kinds that are there now, in random order.
    std::vector<ItemDraggable*> GetAvailableItems(int count);
    /// Up to `count` kinds of which fewer are there now than at the start.
    std::vector<ItemDraggable*> GetMissingItems(int count);
    std::vector<ItemDraggable*> GetRandomItems(int count);
    /// One entry for each item there now.
    std::vector<ItemDraggable*> GetCurrentSceneItems();
    const Amounts& GetFilteredOriginalSceneItemsAmounts();

    SceneNames ItemsScene() const { return itemsScene; }
    const std::vector<std::string>& AllowedItemPrefabNames() const { return allowedItemPrefabNames; }
    /// For each start amount, how many fewer there are now.
    static Amounts MissingAmounts(const Amounts& current, const Amounts& original);
    /// The templates of up to `count` names, each at most once.
    static std::vector<ItemDraggable*> RandomDraw(int count, const Amounts& amounts);

private:
    Amounts CurrentAmounts();
    Amounts Filtered(Amounts amounts) const;

    SceneNames itemsScene = SceneNames::ZozUdiZivideMain;
    std::vector<std::string> allowedItemPrefabNames;
    std::optional<Amounts> filteredOriginalSceneItemsAmounts;
    /// What the saved records of the location held when they were last read, while they have not changed.
    struct SavedAmounts {
        DataManager::Mark mark;
        std::vector<std::string> read;
        Amounts amounts;
    };
    std::optional<SavedAmounts> savedAmounts;
};

}  // namespace rozized
