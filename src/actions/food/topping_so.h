#pragma once

#include "actions/food/action_cook.h"
#include "actions/food/recipe_so.h"

namespace rozized {

/// A decoration that one item puts on another. It is drawn as its `sprite`, or else as a copy of its `prefab`.
class ToppingSO : public IdHolderSO {
public:
    struct CookStateData {
        static void Describe(engine::Type<CookStateData>& type);

        CookState state = CookState::Raw;
        /// Without one, the usual picture is multiplied by `color`.
        engine::Ref<engine::Sprite> sprite;
        engine::Color color = engine::Color::White();
    };

    static void Describe(engine::Type<ToppingSO>& type);

    /// The topping as an item of its own.
    const ItemDraggable::Template& GamePrefab() const { return gamePrefab; }
    /// Null when nothing is drawn.
    engine::SpriteRenderer* SpawnVisualAtPosition(engine::Entity& parent, engine::Vec2 localPos,
                                                  CookState cookState) const;

private:
    engine::Ref<engine::Sprite> sprite;
    engine::Color spriteColor = engine::Color::White();
    engine::Template<> prefab;
    ItemDraggable::Template gamePrefab;
    std::vector<CookStateData> cookStateDatas;
};

/// The garnish of a drink, which also gives it its colour.
class ToppingCocktailSO : public ToppingSO {
public:
    static void Describe(engine::Type<ToppingCocktailSO>& type);

    bool CanMatchWith(const RecipeSO::Candidate& candidate) const;
    engine::Color CocktailColor() const { return cocktailColor; }
    /// It is used only when no other garnish suits.
    bool IsGeneric() const { return isGeneric; }

private:
    std::vector<RecipeSO::Ingredient> neededIngredients;
    engine::Color cocktailColor = engine::Color::White();
    bool isGeneric = false;
};

class ToppingsContainerSO : public IdHoldersContainerSO<ToppingSO> {};

}  // namespace rozized
