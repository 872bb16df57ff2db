/*
 * Registers the animation settings with the engine and starts the animation that goes with an item
 * placed in a hand.
 */
#include "avatar/rules/animation_settings.h"

#include "avatar/animation/animation_controller.h"

namespace rozized {

ENGINE_REGISTER(AnimationSettingHoldWithBothHands);
ENGINE_REGISTER(AnimationSettingSetAnimationOnPlacedInHand);
ENGINE_REGISTER(AnimationSettingPersistOnDrag);
ENGINE_REGISTER(AnimationSettingSkipStartEnd);
ENGINE_REGISTER(AnimationSettingBlockHandsPlacements);
ENGINE_REGISTER(AnimationSettingBlockPlacementsWhileAnimationIsPlaying);
ENGINE_REGISTER(AnimationSettingDropItemFromCharacterSelection);
ENGINE_REGISTER(AnimationSettingIsStylingItemAnimation);

void AnimationSettingSetAnimationOnPlacedInHand::TrySetAnimation(AnimationController& animationController,
                                                                 AnimationData& data) const {
    // The upper body pose is stopped before the check, so the check sees the state after that. An
    // animation that is still playing is left alone, so it does not start over.
    animationController.StopAnimation(TrackName::PoseUpper, false);
    if (!animationController.IsAnimationPlaying(data)) animationController.PlayAnimation(&data);
}

}  // namespace rozized
