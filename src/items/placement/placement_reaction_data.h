#pragma once

#include "items/avatars/animation_vocabulary.h"
#include "platform/engine.h"

namespace engine {
class Playback;
}

namespace rozized {

class AnimationData;
class IAvatarAnimations;

/// What a placement tells the item that has arrived in it.
struct PlacementReactionData {
    /// Plays the data on the avatar unless it is playing already, and gives what is then on its track.
    std::shared_ptr<engine::Playback> TryPlayAnimation(AnimationData& data) const;

    std::vector<engine::Ref<AnimationData>> AnimationsData = {};
    engine::Vec2 Offset{};
    AvatarState CharacterState = AvatarState::Idle;
    float FallDistance = 0;
    /// Of the avatar whose hand has taken the item.
    engine::Ref<IAvatarAnimations> avatarAnimations = {};
};

}  // namespace rozized
