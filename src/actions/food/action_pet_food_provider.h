/*
 * Carries a particle template on an item. A pet's mouth accepts items that have this action and
 * spawns the template when it eats them.
 */
#pragma once

#include "items/model/action_base.h"

namespace engine {
class ParticleEmitter;
}  // namespace engine

namespace rozized {

/// Marks what a pet eats.
class ActionPetFoodProvider : public PassiveAction {
public:
    static void Describe(engine::Type<ActionPetFoodProvider>& type);

    const engine::Template<engine::ParticleEmitter>& GetFoodOnEatParticles() const { return foodParticlesOnEat; }

private:
    engine::Template<engine::ParticleEmitter> foodParticlesOnEat;
};

}  // namespace rozized
