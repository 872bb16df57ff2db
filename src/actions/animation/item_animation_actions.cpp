/*
 * Plays clips on an item's own skeleton through an animations controller wired from nearby. One
 * action keeps a clip looping between a start and a stop call, and the other sets its clip without
 * asking for a loop.
 */
#include "actions/animation/item_animation_actions.h"

#include "foundation/animation/animations_controller.h"

namespace rozized {

ENGINE_REGISTER(ActionHandPlacementSkeletalAnimation);

void ActionHandPlacementSkeletalAnimation::Describe(engine::Type<ActionHandPlacementSkeletalAnimation>& type) {
    using Self = ActionHandPlacementSkeletalAnimation;
    type.Base<PassiveAction>();
    type.Field("animationController", &Self::animationController).Wire(engine::Wiring::Nearby).Required();
    type.Field("handAnimation", &Self::handAnimation).Required();
}

void ActionHandPlacementSkeletalAnimation::StartAnimation() {
    // A looping clip does not end by itself, so each start needs a matching StopAnimation.
    animationController->SetAnimation(handAnimation, 0, true).SetLoop();
}

// Puts the empty animation in place of the loop, whichever clip was set last.
void ActionHandPlacementSkeletalAnimation::StopAnimation() { animationController->SetEmptyAnimation(); }

ENGINE_REGISTER(ActionPlayItemSkeletalAnimation);

void ActionPlayItemSkeletalAnimation::Describe(engine::Type<ActionPlayItemSkeletalAnimation>& type) {
    using Self = ActionPlayItemSkeletalAnimation;
    type.Base<PassiveAction>();
    type.Field("animController", &Self::animController).Wire(engine::Wiring::Nearby).Required();
    type.Field("itemAnimation", &Self::itemAnimation).Required();
}

void ActionPlayItemSkeletalAnimation::PlayItemAnimation() { animController->SetAnimation(itemAnimation); }

}  // namespace rozized
