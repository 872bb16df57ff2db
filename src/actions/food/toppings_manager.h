#pragma once

#include "actions/food/topping_so.h"
#include "platform/scene/singleton_behaviour.h"

namespace rozized {

class ToppingsManager : public engine::SingletonBehaviour<ToppingsManager> {
public:
    static void Describe(engine::Type<ToppingsManager>& type);

    /// Null for an unknown id.
    ToppingSO* GetTopping(std::string_view id) const { return toppingsContainer->GetItemByID(id); }
    /// The first garnish that is made for the drink, else any generic one that suits it, else null.
    ToppingCocktailSO* GetCocktailTopping(const RecipeSO::Candidate& candidate) const;

private:
    engine::Ref<ToppingsContainerSO> toppingsContainer;
};

}  // namespace rozized
