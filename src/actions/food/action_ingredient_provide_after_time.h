/*
 * Gives a fixed ingredient to an item that can receive one, once the delay of DelayedAction has
 * run. CanInteractWith decides who qualifies, and PerformWith hands the ingredient to the
 * receiver, which may still refuse it.
 */
#pragma once

#include "actions/food/action_ingredient_receive.h"
#include "items/model/delayed_action.h"
#include "items/model/item_base.h"

namespace rozized {

/// A bottle or a jug that never runs dry.
class ActionIngredientProvideAfterTime : public DelayedAction {
public:
    ActionIngredientProvideAfterTime() : DelayedAction(1) {}

    static void Describe(engine::Type<ActionIngredientProvideAfterTime>& type) {
        type.Base<ActionBase>();
        type.Field("ingredient", &ActionIngredientProvideAfterTime::ingredient).Required();
        type.Field("combineAfter", &ActionIngredientProvideAfterTime::combineAfter);
        type.Field("provideOnlyWhileDragging", &ActionIngredientProvideAfterTime::provideOnlyWhileDragging);
        type.Shorthand("ingredient");
    }

    ItemIngredientSO& Ingredient() const { return *ingredient; }

    bool CanInteractWith(ItemBase& item) override {
        // With provideOnlyWhileDragging set, as by default, the provider needs a current state
        // controller of its own; with it cleared, it also works without one.
        return (!provideOnlyWhileDragging || SelfItem().CurrentStateController()) &&
               item.HasActionOfType<ActionIngredientReceive>();
    }

private:
    void PerformWith(ItemBase& item) override {
        // The result is ignored, so a refusal passes silently here and the provider is unchanged
        // either way.
        if (auto* receiver = item.GetActionOfType<ActionIngredientReceive>()) receiver->TryToAddIngredient(ingredient);
    }

    engine::Ref<ItemIngredientSO> ingredient;
    bool provideOnlyWhileDragging = true;
};

}  // namespace rozized
