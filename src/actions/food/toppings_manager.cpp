/*
 * Looks up toppings in one container and chooses the garnish for a drink.
 */
#include "actions/food/toppings_manager.h"

#include "foundation/helpers/collection_extensions.h"

namespace rozized {

ENGINE_REGISTER(ToppingsManager);

void ToppingsManager::Describe(engine::Type<ToppingsManager>& type) {
    type.Field("toppingsContainer", &ToppingsManager::toppingsContainer).Required();
}

ToppingCocktailSO* ToppingsManager::GetCocktailTopping(const RecipeSO::Candidate& candidate) const {
    std::vector<ToppingCocktailSO*> generic;
    for (const engine::Ref<ToppingSO>& topping : toppingsContainer->Items()) {
        auto* cocktail = topping.As<ToppingCocktailSO>();
        if (!cocktail || !cocktail->CanMatchWith(candidate)) continue;
        // A specific garnish ends the search at once, so container order decides between two of
        // them. With matches generic A, specific B, generic C, the result is B; without B it is A
        // or C at random.
        if (!cocktail->IsGeneric()) return cocktail;
        generic.push_back(cocktail);
    }
    return CollectionExtensions::GetRandomItemFromList(generic);
}

}  // namespace rozized
