/*
 * Registers the fields of the animation catalogue and answers queries on its lists. Queries by
 * category go through ListOf, which picks one of four lists, and a query by track turns the track
 * into a category first. The random picks work on the social list alone.
 */
#include "avatar/definitions/animations_data.h"

namespace rozized {

ENGINE_REGISTER(AnimationsData);

void AnimationsData::Describe(engine::Type<AnimationsData>& type) {
    type.Field("EmoteAnimations", &AnimationsData::EmoteAnimations);
    type.Field("PoseAnimations", &AnimationsData::PoseAnimations).Required();
    type.Field("ItemAnimations", &AnimationsData::ItemAnimations);
    type.Field("SocialAnimations", &AnimationsData::SocialAnimations).Required();
    type.Field("IdleAnimation", &AnimationsData::IdleAnimation);
    type.Field("BlinkAnimation", &AnimationsData::BlinkAnimation).Required();
}

AnimationData* AnimationsData::SocialAnimationData() const {
    return SocialAnimations.empty() ? nullptr : SocialAnimations[engine::Random::Index(SocialAnimations.size())].Get();
}

// Needs at least one social animation with at least one skin name, since at() throws on an empty
// list.
const std::string& AnimationsData::SocialAnimationSkinName() const { return SocialAnimations.at(0)->SkinNames.at(0); }

AnimationData* AnimationsData::GetRandomSocialAnimationData(std::string_view currentAnimationName) const {
    AnimationList others;
    for (AnimationData* data : SocialAnimations) {
        // The clip's name need only contain the definition's main name, so while a clip called
        // "wave" plus some suffix plays, the definition "wave" is left out.
        if (data && !engine::Contains(currentAnimationName, data->MainAnimationName)) others.push_back(data);
    }
    return others.empty() ? SocialAnimationData() : others[engine::Random::Index(others.size())].Get();
}

AnimationList AnimationsData::GetAnimations(AnimationCategory category, AvatarState avatarState) const {
    AnimationList offered;
    for (AnimationData* data : ListOf(category)) {
        if (data && data->CanBeShownInSelection() && !data->IsIncompatibleWith(avatarState)) offered.push_back(data);
    }
    return offered;
}

AnimationData* AnimationsData::GetAnimationDataByNameAndTrack(AnimationName name, TrackName track) const {
    return FindAnimation(ListOf(GetAnimationCategory(track)), name);
}

// The span views the member list itself, so it must not be kept while that list is changed. A
// category without a list here gives an empty span.
std::span<const engine::Ref<AnimationData>> AnimationsData::ListOf(AnimationCategory category) const {
    switch (category) {
        case AnimationCategory::Emote: return EmoteAnimations;
        case AnimationCategory::Pose: return PoseAnimations;
        case AnimationCategory::ItemRight: return ItemAnimations;
        case AnimationCategory::Social: return SocialAnimations;
        default: return {};
    }
}

AnimationsData& AnimationsDataManager::GetAnimationsData() {
    // The static reference is bound once, so later calls skip the asset lookup.
    static AnimationsData& catalogue = engine::Assets::Get<AnimationsData>("AnimationsData");
    return catalogue;
}

}  // namespace rozized
