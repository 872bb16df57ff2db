#pragma once

#include "actions/food/recipe_so.h"
#include "platform/scene/singleton_behaviour.h"

namespace rozized {

/// A location's recipe book and catalogue of ingredients.
class IngredientsManager : public engine::SingletonBehaviour<IngredientsManager> {
public:
    static void Describe(engine::Type<IngredientsManager>& type);

    /// The first that accepts the pair, or null.
    RecipeSO* FindValidRecipe(const RecipeSO::Candidate& first, const RecipeSO::Candidate& second) const;
    /// Null for an unknown id.
    ItemIngredientSO* TryGetIngredientSO(std::string_view id) const { return ingredientsContainer->GetItemByID(id); }

private:
    engine::Ref<RecipesContainerSO> recipesContainer;
    engine::Ref<IngredientsContainerSO> ingredientsContainer;
};

}  // namespace rozized
