/*
 * Feeds a pet. Food placed at its mouth raises OnItemPlaced, and Eat then spawns crumbs, shrinks
 * the food away and plays the eating clip. That clip doubles as the busy flag: CanInteractWith
 * refuses food for as long as it is on the track.
 */
#include "actions/food/placement_pet_food.h"

#include "actions/food/action_pet_food_provider.h"
#include "foundation/animation/animations_controller.h"
#include "platform/particles/particle_emitter.h"

namespace rozized {

using namespace engine;

ENGINE_REGISTER(PlacementActionPetFood);

void PlacementActionPetFood::Describe(Type<PlacementActionPetFood>& type) {
    type.Base<PlacementAtPoint>();
    type.Field("petAnimController", &PlacementActionPetFood::petAnimController).Wire(Wiring::Nearby).Required();
}

void PlacementActionPetFood::OnStart() { OnItemPlaced.Add(this, &PlacementActionPetFood::Eat); }

bool PlacementActionPetFood::CanInteractWith(ItemBase& item) {
    const bool isEating = petAnimController->GetAnimationName(PET_EAT_TRACK) == PET_EAT_ANIMATION;
    return item.HasActionOfType<ActionPetFoodProvider>() && !isEating && HasRoomFor(item);
}

void PlacementActionPetFood::Eat(ItemBase& food) {
    // Relies on CanInteractWith having admitted only items that carry the provider action.
    if (const auto& crumbs = food.GetActionOfType<ActionPetFoodProvider>()->GetFoodOnEatParticles()) {
        crumbs.Instantiate({.parent = &PlacePos(), .position = PlacePos().Position(), .rotation = Quat(1, 0, 0, 0)});
    }
    Tween::Scale(food.GetEntity(), Vec3(0), 0.1f).OnComplete([&food] { food.DestroyItem(true); });
    petAnimController->SetAnimation(PET_EAT_ANIMATION, PET_EAT_TRACK, true).SetOnComplete(this, [this] {
        // Emptying the track ends the isEating test, so the pet can take its next piece.
        petAnimController->SetEmptyAnimation(PET_EAT_TRACK);
    });
}

}  // namespace rozized
