#pragma once

#include "items/containers/container_actions.h"
#include "items/food/item_ingredient_so.h"

namespace engine {
class ParticleEmitter;
}  // namespace engine

namespace rozized {

class ClickActionStateChanger;
class ShakeEffect;

/// An oven or a hob.
class CookingContainer : public ContainerActionBase {
public:
    static void Describe(engine::Type<CookingContainer>& type);

private:
    void OnStart() override;
    ActionBase* GetActionForItem(const ItemBase& item) const override;

    /// For an appliance without a controller of its own: on in every state but 0.
    engine::Ref<ClickActionStateChanger> clickStateChanger;
};

/// A tap or a machine that fills the cups below it for a few seconds after each touch.
class LiquidFillContainer : public ContainerActionBase {
public:
    static constexpr float ACTIVE_DURATION = 4;
    static constexpr float FILL_DURATION = 0.5f;

    static void Describe(engine::Type<LiquidFillContainer>& type);

    ItemIngredientSO& GetLiquidIngredient() const {
        return *(OverrideFillIngredient ? OverrideFillIngredient : defaultFillIngredient);
    }

    /// While this is set, switching on pours nothing.
    bool BlockFill = false;
    engine::Ref<ItemIngredientSO> OverrideFillIngredient;
    engine::Event<ItemIngredientSO*> OnLiquidFilled;

private:
    void OnStart() override;
    ActionBase* GetActionForItem(const ItemBase& item) const override;
    void StartActionForItem(ActionBase& action, ItemBase& item) override;
    void StopActionForItem(ActionBase& action, ItemBase& item) override { action.StopAction(item); }
    void OnStateChanged();
    void SetPouring(bool pouring);

    engine::Ref<ItemIngredientSO> defaultFillIngredient;
    engine::Ref<ClickActionStateChanger> clickStateChanger;
    engine::Ref<engine::ParticleEmitter> particles;
    std::vector<engine::Ref<ShakeEffect>> shakeEffects;
    engine::Tween switchOff;
};

}  // namespace rozized
