#include "items/placement/placement_reaction_data.h"

#include "avatar/animation/animation_controller.h"

namespace rozized {

std::shared_ptr<engine::Playback> PlacementReactionData::TryPlayAnimation(AnimationData& data) const {
    if (!animationController) return nullptr;
    if (!animationController->IsAnimationPlaying(data)) animationController->PlayAnimation(&data);
    return animationController->GetTrackEntry(data.TrackName);
}

}  // namespace rozized
