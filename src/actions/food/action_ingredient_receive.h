#pragma once

#include "actions/food/item_ingredients.h"
#include "items/model/action_base.h"

namespace rozized {

/// A cup or a bowl that takes what others give, and mixes it with what it holds when a recipe says so.
class ActionIngredientReceive : public PassiveAction {
public:
    static void Describe(engine::Type<ActionIngredientReceive>& type);

    /// False when it is refused, as null always is.
    bool TryToAddIngredient(ItemIngredientSO* ingredient);

    engine::Event<ItemIngredientSO*> OnIngredientReceived;

private:
    bool TryToAddInternal(ItemIngredientSO& offered);

    bool validateMixingCondition = false;
    bool allowOnlySpecificResources = false;
    std::vector<engine::Ref<ItemResourceSO>> allowResources;
    engine::Ref<ItemIngredients> ingredients;
};

}  // namespace rozized
