/*
 * Decides whether a container takes an offered ingredient and what it ends up holding.
 * TryToAddInternal applies the rules in order and changes the contents; TryToAddIngredient adds
 * the particles and the event only on success.
 */
#include "actions/food/action_ingredient_receive.h"

#include "actions/food/ingredients_manager.h"
#include "items/effects/effects_manager.h"

namespace rozized {

ENGINE_REGISTER(ActionIngredientReceive);

void ActionIngredientReceive::Describe(engine::Type<ActionIngredientReceive>& type) {
    type.Base<ActionBase>();
    type.Field("validateMixingCondition", &ActionIngredientReceive::validateMixingCondition);
    type.Field("allowOnlySpecificResources", &ActionIngredientReceive::allowOnlySpecificResources);
    type.Field("allowResources", &ActionIngredientReceive::allowResources);
    type.Field("ingredients", &ActionIngredientReceive::ingredients).Required().Wire(engine::Wiring::Nearby);
}

bool ActionIngredientReceive::TryToAddIngredient(ItemIngredientSO* ingredient) {
    if (!ingredient || !TryToAddInternal(*ingredient)) return false;
    EffectsManager::SpawnItemChangeParticles(SelfItem());
    // Listeners get the ingredient that was offered, even when a recipe turned it into something
    // else.
    OnIngredientReceived.Raise(ingredient);
    return true;
}

bool ActionIngredientReceive::TryToAddInternal(ItemIngredientSO& offered) {
    const auto isOffered = [&](const ItemResourceSO* resource) {
        return ItemResourceSO::Same(resource, offered.Resource);
    };
    if (ingredients->HasIngredient(&offered)) return false;
    if (allowOnlySpecificResources && std::ranges::none_of(allowResources, isOffered)) return false;

    const ItemIngredientSO* held = ingredients->Ingredient();
    // An empty container has nothing to combine, so no recipe is searched for.
    const RecipeSO* recipe = held ? IngredientsManager::Instance()->FindValidRecipe(
                                        {held->Resource, &SelfItem(), held}, {offered.Resource, &SelfItem(), &offered})
                                  : nullptr;
    // Recipes come before the mixing check, so a pair with a recipe combines even if CanMixWith
    // would refuse it.
    if (recipe && recipe->ProduceIngredient()) {
        ingredients->AddIngredient(recipe->ProduceIngredient(), true);
        return true;
    }
    // Such an ingredient is never stored: it is accepted if there is liquid and refused if not.
    if (offered.DestroySelfOnLiquid) return ingredients->HasLiquid();
    if (validateMixingCondition && !offered.CanMixWith(held)) return false;
    ingredients->AddIngredient(&offered, true);
    return true;
}

}  // namespace rozized
