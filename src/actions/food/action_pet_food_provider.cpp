/*
 * Registers the action that makes an item edible for pets and binds its one setting, the particles
 * to spawn on eating.
 */
#include "actions/food/action_pet_food_provider.h"

#include "platform/particles/particle_emitter.h"

namespace rozized {

ENGINE_REGISTER(ActionPetFoodProvider);

void ActionPetFoodProvider::Describe(engine::Type<ActionPetFoodProvider>& type) {
    type.Base<ActionBase>();
    type.Field("foodParticlesOnEat", &ActionPetFoodProvider::foodParticlesOnEat).Required();
    type.Shorthand("foodParticlesOnEat");
}

}  // namespace rozized
