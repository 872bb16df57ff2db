#pragma once

#include "actions/food/topping_so.h"
#include "items/model/visual_holder.h"

namespace rozized {

class BoundsCollider;
class OverlapCollider;

struct BurgerToppingData {
    struct ToppingSaveInfo {
        static void Describe(engine::Type<ToppingSaveInfo>& type);

        std::string id;
        CookState cookState = CookState::Raw;
    };

    static void Describe(engine::Type<BurgerToppingData>& type);

    std::vector<ToppingSaveInfo> SavedToppings;
};

/// A bun that takes any number of layers, and grows with them.
class ActionBurgerToppingReceive : public PassiveAction, public SavesState<BurgerToppingData>, public IVisualHolder {
public:
    static constexpr float HEIGHT_INCREMENT = 0.2f;

    static void Describe(engine::Type<ActionBurgerToppingReceive>& type);

    void AddTopping(const ToppingSO& toppingSO, CookState cookState);
    bool HasToppings() const { return !toppingData.SavedToppings.empty(); }
    std::vector<engine::Ref<engine::SpriteRenderer>> GetSpriteRenderers() const override { return layers; }

private:
    BurgerToppingData CaptureState() override;
    void RestoreState(const BurgerToppingData& state) override;
    void SpawnToppingVisual(const ToppingSO& topping, CookState cookState);

    /// Of the first layer; local.
    engine::Vec2 basePosition{};
    /// Lifted by each layer, as the top of the bun is.
    std::vector<engine::Ref<engine::Entity>> moveUpTransforms;
    engine::Ref<BoundsCollider> boundsCol;
    engine::Ref<OverlapCollider> overlapCol;
    /// These count as received from the first save on.
    std::vector<engine::Ref<ToppingSO>> initialToppings;

    BurgerToppingData toppingData;
    std::vector<engine::Ref<engine::SpriteRenderer>> layers;
};

}  // namespace rozized
