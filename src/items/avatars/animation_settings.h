#pragma once

#include "items/avatars/animation_rule.h"

namespace rozized {

/// The item goes to the definition's hand, and neither hand takes another.
class AnimationSettingHoldWithBothHands : public AnimationSettingBase {};

/// The definition starts as soon as the item arrives in its hand.
class AnimationSettingSetAnimationOnPlacedInHand : public AnimationSettingBase {};

/// It goes on while the avatar is dragged, and comes back after a one-shot item animation.
class AnimationSettingPersistOnDrag : public AnimationSettingBase {};

/// The loop plays without its intro and outro.
class AnimationSettingSkipStartEnd : public AnimationSettingBase {};

/// The hands refuse items while a held item offers the definition.
class AnimationSettingBlockHandsPlacements : public AnimationSettingBase {};

/// The hands refuse items while it plays.
class AnimationSettingBlockPlacementsWhileAnimationIsPlaying : public AnimationSettingBase {};

/// The item cannot be taken into the selection bar.
class AnimationSettingDropItemFromCharacterSelection : public AnimationSettingBase {};

/// It is offered while the item is worn, not while it is held.
class AnimationSettingIsStylingItemAnimation : public AnimationSettingBase {};

}  // namespace rozized
