/*
 * Decides whether two candidates fit a recipe. Each side of the recipe is a list of alternatives,
 * and each entry is compared by one kind of thing, chosen by which of its fields is filled.
 * CanCombine needs a match on both sides.
 */
#include "actions/food/recipe_so.h"

#include "foundation/helpers/text_case.h"

namespace rozized {

ENGINE_REGISTER(RecipeSO);
ENGINE_REGISTER(RecipesContainerSO);

void RecipeSO::Ingredient::Describe(engine::Type<Ingredient>& type) {
    type.Field("resource", &Ingredient::resource);
    type.Field("item", &Ingredient::item);
    type.Field("itemIngredient", &Ingredient::itemIngredient);
    type.Shorthand("resource");
}

RecipeSO::IngredientType RecipeSO::Ingredient::GetType() const {
    // The order settles entries with several fields filled: resource first, then ingredient, then
    // item. An entry with a resource and an item is matched by the resource alone.
    if (resource) return IngredientType::Resource;
    if (itemIngredient) return IngredientType::Ingredient;
    return item.Name().empty() ? IngredientType::None : IngredientType::SpecificItem;
}

bool RecipeSO::Ingredient::Matches(const Candidate& candidate) const {
    switch (GetType()) {
        case IngredientType::Resource: return ItemResourceSO::Same(resource, candidate.resource);
        case IngredientType::Ingredient: return IdHolderSO::Same(itemIngredient, candidate.itemIngredient);
        // A candidate may come without an item. The original id is compared with the template's
        // name.
        case IngredientType::SpecificItem: return candidate.item && candidate.item->GetOriginalItemID() == item.Name();
        // An entry with no field filled matches nothing; it is not a wildcard.
        default: return false;
    }
}

void RecipeSO::Describe(engine::Type<RecipeSO>& type) {
    type.Field("recipeIngredients1", &RecipeSO::recipeIngredients1).Required();
    type.Field("recipeIngredients2", &RecipeSO::recipeIngredients2).Required();
    type.Field("item", &RecipeSO::item);
    type.Field("produceIngredient", &RecipeSO::produceIngredient);
}

bool RecipeSO::CanCombine(const Candidate& first, const Candidate& second) const {
    const auto fits = [](const std::vector<Ingredient>& side, const Candidate& candidate) {
        return std::ranges::any_of(side, [&](const Ingredient& entry) { return entry.Matches(candidate); });
    };
    // With sides {A} and {B}, the pair B, A passes on the second try, while A, A fails both.
    return (fits(recipeIngredients1, first) && fits(recipeIngredients2, second)) ||
           (fits(recipeIngredients1, second) && fits(recipeIngredients2, first));
}

std::string RecipeSO::EventName() const {
    // An asset named FruitSaladRecipe gives created_fruit_salad.
    return "created_" + TextCase::ConvertToSnakeCase(engine::ReplaceAll(Name(), "Recipe", ""));
}

void RecipesContainerSO::Describe(engine::Type<RecipesContainerSO>& type) {
    type.Field("folder", &RecipesContainerSO::folder).Required();
}

}  // namespace rozized
