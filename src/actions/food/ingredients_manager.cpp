/*
 * Finds what two things make by asking each recipe in turn, so when two recipes accept the same
 * pair, the earlier one wins.
 */
#include "actions/food/ingredients_manager.h"

namespace rozized {

ENGINE_REGISTER(IngredientsManager);

void IngredientsManager::Describe(engine::Type<IngredientsManager>& type) {
    type.Field("recipesContainer", &IngredientsManager::recipesContainer).Required();
    type.Field("ingredientsContainer", &IngredientsManager::ingredientsContainer).Required();
}

RecipeSO* IngredientsManager::FindValidRecipe(const RecipeSO::Candidate& first,
                                              const RecipeSO::Candidate& second) const {
    for (RecipeSO* recipe : recipesContainer->recipes) {
        // CanCombine tries the pair both ways round, so callers need not order it.
        if (recipe->CanCombine(first, second)) return recipe;
    }
    return nullptr;
}

}  // namespace rozized
