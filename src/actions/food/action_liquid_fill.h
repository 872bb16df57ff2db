#pragma once

#include "actions/food/item_ingredients.h"
#include "items/food/liquid_holder.h"
#include "items/model/action_base.h"

namespace engine {
class SpriteRenderer;
}  // namespace engine

namespace rozized {

/// Shows what a cup holds by tinting its liquid pictures, and lets taps and machines fill it.
class ActionLiquidFill : public PassiveAction, public ILiquidHolder {
public:
    static void Describe(engine::Type<ActionLiquidFill>& type);

    void StopAction(ItemBase&) override { CancelFill(); }

    void FillLiquid(ItemIngredientSO& itemIngredient);
    /// In place of a fill that is still pending.
    void FillAfterDelay(ItemIngredientSO& itemIngredient, float delay, std::function<void()> onFillFinish = {});
    void CancelFill() const { fillDelay.Cancel(); }
    void ConsumeLiquid() const { ingredients->ConsumeIngredient(); }
    void SetLiquidColor(engine::Color color) const;

    bool HasLiquid() const override { return ingredients->HasIngredient(); }
    bool HasChemicalLiquid() const { return HasLiquid() && ingredients->Ingredient()->IsChemical(); }
    ItemIngredients& GetItemIngredients() const { return *ingredients; }

protected:
    virtual void ShowFillVisual(const ItemIngredientSO& itemIngredient, bool addedByPlayer);

private:
    void OnCreate() override;
    void OnIngredientAdded(ItemIngredientSO* ingredient, bool addedByPlayer);
    void HideLiquid() const;

    std::vector<engine::Ref<engine::SpriteRenderer>> liquidVisuals;
    engine::Ref<ItemIngredients> ingredients;
    engine::Tween fillDelay;
};

}  // namespace rozized
