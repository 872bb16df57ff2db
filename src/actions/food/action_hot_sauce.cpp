/*
 * Lets a bottle of hot sauce switch on a lasting particle effect on food. The provider accepts
 * only items whose receiver is still off, and when it performs, it calls EnableHotSauceParticles
 * on that receiver. Loading a save goes through the same method, so the flag and the effect are
 * set together.
 */
#include "actions/food/action_hot_sauce.h"

#include "items/effects/effects_manager.h"
#include "items/model/delayed_action.h"
#include "items/model/item_base.h"
#include "platform/particles/particle_emitter.h"

namespace rozized {

ENGINE_REGISTER(ActionHotSauceReceive);

void ActionHotSauceReceive::Describe(engine::Type<ActionHotSauceReceive>& type) {
    type.Base<ActionBase>();
    type.Field("particles", &ActionHotSauceReceive::particles).Required().Wire(engine::Wiring::Children);
    type.Method("IsHotSauceEnabled", &ActionHotSauceReceive::IsHotSauceEnabled);
}

bool ActionHotSauceReceive::IsOn(const ItemBase& item) {
    const auto* receiver = item.GetActionOfType<ActionHotSauceReceive>();
    return receiver && receiver->IsHotSauceEnabled();
}

void ActionHotSauceReceive::EnableHotSauceParticles() {
    particlesData.playingParticles = true;
    particles->Play();
}

void ActionHotSauceReceive::RestoreState(const PlayParticlesData& state) {
    // A saved false changes nothing; it does not stop an effect that is already playing.
    if (state.playingParticles) EnableHotSauceParticles();
}

/// A bottle of hot sauce.
class ActionHotSauceProvide : public DelayedAction {
public:
    // The 0.45 is a default that the delayAction field can override.
    ActionHotSauceProvide() : DelayedAction(0.45f) {}

    static void Describe(engine::Type<ActionHotSauceProvide>& type) {
        type.Base<ActionBase>();
        type.Field("delayAction", &ActionHotSauceProvide::combineAfter);
    }

    bool CanInteractWith(ItemBase& item) override {
        return item.HasActionOfType<ActionHotSauceReceive>() && !ActionHotSauceReceive::IsOn(item);
    }

private:
    void PerformWith(ItemBase& item) override {
        // Uses the receiver without a null check, relying on CanInteractWith having accepted the
        // item.
        item.GetActionOfType<ActionHotSauceReceive>()->EnableHotSauceParticles();
        EffectsManager::SpawnItemChangeParticles(item);
    }
};
ENGINE_REGISTER(ActionHotSauceProvide);

}  // namespace rozized
