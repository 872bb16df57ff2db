/*
 * Keeps one ingredient and tells listeners of each change. Loading goes through AddIngredient too,
 * so listeners react as they do in play, but are told that the player did not do it.
 */
#include "actions/food/item_ingredients.h"

#include "actions/food/ingredients_manager.h"

namespace rozized {

ENGINE_REGISTER(ItemIngredients);

void ItemIngredients::Describe(engine::Type<ItemIngredients>& type) {
    type.Field("ingredient", &ItemIngredients::ingredient);
    type.Shorthand("ingredient");
}

void ItemIngredients::AddIngredient(ItemIngredientSO* added, bool addedByPlayer) {
    ingredient = added;
    OnIngredientAdded.Raise(added, addedByPlayer);
}

void ItemIngredients::RemoveIngredient(ItemIngredientSO* removed, bool removedByPlayer) {
    // Reset before the event, so a listener that asks finds the item empty; the removed ingredient
    // comes as the argument.
    ingredient.Reset();
    OnIngredientRemoved.Raise(removed, removedByPlayer);
}

void ItemIngredients::RestoreState(const SavedAssetId& state) {
    if (state.Id.empty()) return;
    if (ItemIngredientSO* saved = IngredientsManager::Instance()->TryGetIngredientSO(state.Id))
        AddIngredient(saved, false);
}

}  // namespace rozized
