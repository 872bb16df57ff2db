/*
 * Passes an animation on to the avatar that holds the item, and gives null without one.
 */
#include "items/placement/placement_reaction_data.h"

#include "items/avatars/avatar_body.h"

namespace rozized {

std::shared_ptr<engine::Playback> PlacementReactionData::TryPlayAnimation(AnimationData& data) const {
    return avatarAnimations ? avatarAnimations->PlayUnlessPlaying(data) : nullptr;
}

}  // namespace rozized
