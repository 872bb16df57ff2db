/*
 * Registers the food assets and answers which ingredients mix.
 */
#include "items/food/item_ingredient_so.h"

namespace rozized {

ENGINE_REGISTER(ItemResourceSO);
ENGINE_REGISTER(ItemIngredientSO);
ENGINE_REGISTER(IngredientsContainerSO);

void ItemIngredientSO::Describe(engine::Type<ItemIngredientSO>& type) {
    type.Base<IdHolderSO>();
    type.Field("Resource", &ItemIngredientSO::Resource);
    type.Field("Color", &ItemIngredientSO::Color);
    type.Field("IsLiquid", &ItemIngredientSO::IsLiquid);
    type.Field("DestroySelfOnLiquid", &ItemIngredientSO::DestroySelfOnLiquid);
    type.Field("MixCondition", &ItemIngredientSO::MixCondition);
}

bool ItemIngredientSO::CanMixWith(const ItemIngredientSO* ingredient) const {
    // Without a condition even a null ingredient passes; with one, null fails. Only this side's
    // condition is tested, not the other ingredient's.
    return !MixCondition || (ingredient && ItemResourceSO::Same(ingredient->Resource, MixCondition));
}

bool ItemIngredientSO::IsCoffee() const {
    // Both the category's name and the id within the ingredient's own name must match.
    return Resource && Resource->Name() == COFFEE_NAME && engine::Contains(Name(), COFFEE_BEANS_ID);
}

}  // namespace rozized
