#pragma once

#include "items/drag/item_draggable.h"
#include "items/food/item_ingredient_so.h"

namespace rozized {

/// Two things that make a third, in either order.
class RecipeSO : public engine::Asset {
public:
    enum class IngredientType { Resource, SpecificItem, None, Ingredient };

    /// What is offered to a recipe.
    struct Candidate {
        const ItemResourceSO* resource;
        const ItemBase* item;
        const ItemIngredientSO* itemIngredient;
    };

    /// What a recipe asks for. Content gives one of the three fields; a bare name is a resource.
    struct Ingredient {
        static void Describe(engine::Type<Ingredient>& type);

        IngredientType GetType() const;
        bool Matches(const Candidate& candidate) const;

        engine::Ref<ItemResourceSO> resource;
        engine::Template<ItemBase> item;
        engine::Ref<ItemIngredientSO> itemIngredient;
    };

    static void Describe(engine::Type<RecipeSO>& type);

    bool CanCombine(const Candidate& first, const Candidate& second) const;
    /// Two items make an item; two ingredients make an ingredient.
    const ItemDraggable::Template& ProduceItem() const { return item; }
    ItemIngredientSO* ProduceIngredient() const { return produceIngredient; }
    std::string EventName() const;

private:
    /// Any one entry of each side will do.
    std::vector<Ingredient> recipeIngredients1, recipeIngredients2;
    ItemDraggable::Template item;
    engine::Ref<ItemIngredientSO> produceIngredient;
};

/// The recipes of a folder, in the order in which they are tried.
class RecipesContainerSO : public engine::Asset {
public:
    static void Describe(engine::Type<RecipesContainerSO>& type);

    std::vector<engine::Ref<RecipeSO>> recipes;

private:
    void OnLoad() override {
        const std::vector<RecipeSO*> found = engine::Assets::All<RecipeSO>(folder);
        recipes.assign(found.begin(), found.end());
    }

    std::string folder;
};

}  // namespace rozized
