/*
 * Empties a container of its ingredient when an item marked as a drainer meets it. The container
 * must have no current state controller and must hold something, which CanInteractWith checks
 * before StartAction reads the ingredient.
 */
#include "actions/food/item_ingredients.h"
#include "items/model/item_base.h"
#include "platform/particles/particle_emitter.h"

namespace rozized {

/// Marks something that soaks liquids up.
class ActionLiquidDrainer : public PassiveAction {};
ENGINE_REGISTER(ActionLiquidDrainer);

/// A cup that is emptied when a drainer is brought to it.
class ActionLiquidDrainable : public ActionBase {
public:
    static void Describe(engine::Type<ActionLiquidDrainable>& type) {
        type.Base<ActionBase>();
        type.Field("drainEffect", &ActionLiquidDrainable::drainEffect);
        type.Field("ingredient", &ActionLiquidDrainable::ingredient).Required().Wire(engine::Wiring::Nearby);
    }

    bool CanInteractWith(ItemBase& item) override {
        return !SelfItem().CurrentStateController() && item.HasActionOfType<ActionLiquidDrainer>() &&
               ingredient->HasIngredient();
    }

    void StartAction(ItemBase&) override {
        // The effect is optional; without it the container is still emptied.
        if (drainEffect) {
            // The colour has to be read before ConsumeIngredient, while the ingredient is still
            // there to take it from.
            drainEffect->SetStartColor(ingredient->Ingredient()->Color);
            drainEffect->Play();
        }
        ingredient->ConsumeIngredient();
    }

    void StopAction(ItemBase&) override {}

private:
    engine::Ref<engine::ParticleEmitter> drainEffect;
    engine::Ref<ItemIngredients> ingredient;
};
ENGINE_REGISTER(ActionLiquidDrainable);

}  // namespace rozized
