#pragma once

#include "actions/food/item_ingredients.h"
#include "actions/food/topping_so.h"
#include "avatar/picker/picker_picture.h"
#include "items/model/visual_holder.h"

namespace engine {
class SortingGroup;
}  // namespace engine

namespace rozized {

/// An item that takes one topping, and draws it below this action's object.
class ActionToppingReceiveBase : public PassiveAction, public SavesState<SavedAssetId>, public IVisualHolder {
public:
    static void Describe(engine::Type<ActionToppingReceiveBase>& type);

    /// False when it has one already.
    bool AddTopping(const ToppingSO& toppingSO);
    void ClearTopping();

    std::vector<engine::Ref<engine::SpriteRenderer>> GetSpriteRenderers() const override;
    std::optional<int> GetSortingOrder() const override;
    std::optional<engine::Vec2> GetCustomScale() const override { return customScale; }

    engine::Event<> OnToppingReceived;

protected:
    virtual void SpawnToppingVisual(const ToppingSO& toppingSO);

private:
    SavedAssetId CaptureState() override;
    void RestoreState(const SavedAssetId& state) override;

    /// Local.
    engine::Vec2 toppingPosition{};
    engine::Ref<engine::SortingGroup> sortingGroup;
    std::optional<engine::Vec2> customScale;
    /// Counts as received from the first save on.
    engine::Ref<ToppingSO> initialToppingSO;

    SavedAssetId toppingData;
    engine::Ref<engine::SpriteRenderer> spawnedToppingSR;
};

// Each kind of provider looks for its own kind of receiver.
class ActionToppingReceive : public ActionToppingReceiveBase {};
class ActionGlazeReceive : public ActionToppingReceiveBase {};

/// A glass that its garnish fills, and that loses the garnish when it is emptied.
class ActionCocktailToppingReceive : public ActionToppingReceiveBase, public IPickerPictureScale {
public:
    static void Describe(engine::Type<ActionCocktailToppingReceive>& type);

    /// The glass is drawn tall with its toppings and would crowd the button.
    float PickerPictureScale() const override { return 0.77f; }

private:
    void OnCreate() override;
    void SpawnToppingVisual(const ToppingSO& toppingSO) override;

    engine::Ref<ItemIngredientSO> cocktailIngredientSO;
    engine::Ref<ItemIngredients> ingredients;
};

}  // namespace rozized
