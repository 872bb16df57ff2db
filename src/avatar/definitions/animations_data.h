#pragma once

#include "items/avatars/animation_data.h"

namespace rozized {

/// The catalogue of all avatar animations.
class AnimationsData : public engine::Asset {
public:
    static void Describe(engine::Type<AnimationsData>& type);

    /// A random one; null when there are none.
    AnimationData* SocialAnimationData() const;
    const std::string& SocialAnimationSkinName() const;
    AnimationData& DefaultSitAnimation() const { return *PoseAnimations.at(0); }
    /// A random one that the named clip does not belong to; any one, when there is no other.
    AnimationData* GetRandomSocialAnimationData(std::string_view currentAnimationName) const;

    /// Those of the category that the picker offers in this state.
    AnimationList GetAnimations(AnimationCategory category, AvatarState avatarState) const;
    /// Looks only in the list of the track.
    AnimationData* GetAnimationDataByNameAndTrack(AnimationName name, TrackName track) const;

    std::vector<engine::Ref<AnimationData>> EmoteAnimations;
    /// The first is the default sitting pose.
    std::vector<engine::Ref<AnimationData>> PoseAnimations;
    std::vector<engine::Ref<AnimationData>> ItemAnimations;
    std::vector<engine::Ref<AnimationData>> SocialAnimations;
    engine::Ref<AnimationData> IdleAnimation;
    std::string BlinkAnimation;

private:
    std::span<const engine::Ref<AnimationData>> ListOf(AnimationCategory category) const;
};

class AnimationsDataManager {
public:
    /// Loaded on first use.
    static AnimationsData& GetAnimationsData();
};

}  // namespace rozized
