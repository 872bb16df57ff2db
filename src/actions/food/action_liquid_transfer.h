#pragma once

#include "actions/food/item_ingredients.h"
#include "items/model/delayed_action.h"

namespace rozized {

class ActionFullyRotate;

/// Pours what the item holds into one that it is held over. It stays full when that refuses.
class ActionLiquidTransfer : public DelayedAction {
public:
    ActionLiquidTransfer() : DelayedAction(0.45f) {}

    static void Describe(engine::Type<ActionLiquidTransfer>& type);

    bool CanInteractWith(ItemBase& item) override;

protected:
    void OnStart() override;
    void PerformWith(ItemBase& item) override;

    engine::Ref<ItemIngredients> ingredients;

private:
    void OnItemRotatedAction();

    /// When this is set, every turn of the item spills it.
    engine::Ref<ActionFullyRotate> actionFullyRotate;
};

}  // namespace rozized
