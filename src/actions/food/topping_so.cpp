/*
 * Turns topping assets into pictures on an item and decides which drinks a garnish suits.
 * SpawnVisualAtPosition picks the look for a cook state, falls back to the usual sprite, and
 * copies the prefab only when there is no sprite at all. CanMatchWith compares a drink with the
 * garnish's ingredients, and the toppings manager builds its choice on that answer.
 */
#include "actions/food/topping_so.h"

#include "platform/render/sprite_renderer.h"

namespace rozized {

ENGINE_REGISTER(ToppingSO);
ENGINE_REGISTER(ToppingCocktailSO);
ENGINE_REGISTER(ToppingsContainerSO);

void ToppingSO::CookStateData::Describe(engine::Type<CookStateData>& type) {
    type.Field("CookState", &CookStateData::state);
    type.Field("Sprite", &CookStateData::sprite);
    type.Field("Color", &CookStateData::color);
}

void ToppingSO::Describe(engine::Type<ToppingSO>& type) {
    type.Base<IdHolderSO>();
    type.Field("sprite", &ToppingSO::sprite);
    type.Field("spriteColor", &ToppingSO::spriteColor);
    type.Field("prefab", &ToppingSO::prefab);
    type.Field("gamePrefab", &ToppingSO::gamePrefab);
    type.Field("cookStateDatas", &ToppingSO::cookStateDatas);
}

engine::SpriteRenderer* ToppingSO::SpawnVisualAtPosition(engine::Entity& parent, engine::Vec2 localPos,
                                                         CookState cookState) const {
    // The first entry for a state wins if there are several. Without one, a default look with no
    // sprite and a white colour leads on to the usual picture.
    const auto found = std::ranges::find(cookStateDatas, cookState, &CookStateData::state);
    const CookStateData look = found == cookStateDatas.end() ? CookStateData() : *found;
    engine::Sprite* picture = look.sprite ? look.sprite : sprite;
    if (!picture && !prefab) {
        engine::LogError("Art Type is None", this);
        return nullptr;
    }
    engine::Entity& visual = picture ? engine::Entity::Create("Topping" + picture->Name(), &parent)
                                     : prefab.Instantiate({.parent = &parent});
    visual.SetLocalPosition({localPos, 0});
    // A prefab keeps its own colours: neither spriteColor nor the cook state's colour is applied.
    // Its renderer is looked up on the copy's root, and receivers later destroy the visual through
    // that renderer's entity.
    if (!picture) return visual.GetComponent<engine::SpriteRenderer>();
    auto& renderer = visual.AddComponent<engine::SpriteRenderer>();
    renderer.SetSprite(picture);
    // With a Raw entry that has its own sprite, that sprite gets spriteColor alone. With a Raw
    // entry that has just a colour, the usual sprite gets spriteColor times that colour.
    renderer.SetColor(look.sprite ? spriteColor : spriteColor * look.color);
    return &renderer;
}

void ToppingCocktailSO::Describe(engine::Type<ToppingCocktailSO>& type) {
    type.Base<ToppingSO>();
    type.Field("neededIngredients", &ToppingCocktailSO::neededIngredients);
    type.Field("cocktailColor", &ToppingCocktailSO::cocktailColor);
    type.Field("isGeneric", &ToppingCocktailSO::isGeneric);
}

bool ToppingCocktailSO::CanMatchWith(const RecipeSO::Candidate& candidate) const {
    // One matching ingredient is enough, and an empty list matches no drink.
    return std::ranges::any_of(neededIngredients, [&](const RecipeSO::Ingredient& needed) {
        if (needed.GetType() == RecipeSO::IngredientType::Resource) return needed.Matches(candidate);
        // Ingredients of other types never match. A specific item must agree in both id and
        // variation, so another variation of the same item doesn't count.
        return needed.GetType() == RecipeSO::IngredientType::SpecificItem && candidate.item &&
               needed.item->GetItemID() == candidate.item->GetItemID() &&
               needed.item->GetItemVariationID() == candidate.item->GetItemVariationID();
    });
}

}  // namespace rozized
