/*
 * Holds the rules for the avatar's tracks and skeleton parts: which category a track belongs to,
 * which tracks shut each other out, and where a part is drawn. It also builds the name table for
 * the parts.
 */
#include "items/avatars/animation_vocabulary.h"

template <>
const engine::detail::EnumTable& engine::detail::TableOf<rozized::SkeletonPartName>() {
    using rozized::SkeletonPartName;
    static const EnumTable table = [] {
        constexpr int kLargest = static_cast<int>(SkeletonPartName::Custom3);
        EnumTable names(SpellEnum<SkeletonPartName>(std::make_integer_sequence<int, kLargest + 2>()));
        // ItemRight is -2, below the numbers that are spelled by default, so it is added by hand,
        // ahead of the larger ones.
        names.entries.emplace(names.entries.begin(), static_cast<int>(SkeletonPartName::ItemRight), "ItemRight");
        return names;
    }();
    return table;
}

namespace rozized {

bool IsPoseTrack(TrackName track, bool includeItemCategory) {
    if (track == TrackName::Item) return includeItemCategory;
    return track == TrackName::PoseLower || track == TrackName::PoseUpper || track == TrackName::PoseBody;
}

AnimationCategory GetAnimationCategory(TrackName track) {
    // The default argument leaves Item out here, so that it reaches its own case below.
    if (IsPoseTrack(track)) return AnimationCategory::Pose;
    if (track == TrackName::Emote) return AnimationCategory::Emote;
    if (track == TrackName::Item) return AnimationCategory::ItemRight;
    if (track == TrackName::Social) return AnimationCategory::Social;
    return AnimationCategory::NotSet;
}

std::vector<TrackName> GetIncompatibleTracks(TrackName track) {
    using enum TrackName;
    if (track == Item) return {PoseUpper, PoseBody};
    if (track == PoseLower || track == PoseUpper) return {PoseBody, Item};
    if (track == PoseBody) return {PoseLower, PoseUpper, Item};
    // Emote, Social and the remaining tracks empty nothing, and no list above names them.
    return {};
}

int GetLayerIndex(SkeletonPartName part) {
    // These places differ from the enum's numbers: LegLeft is 5 there and 2 here.
    switch (part) {
        case SkeletonPartName::LegLeft: return 2;
        case SkeletonPartName::HandUpperLeft: return 4;
        case SkeletonPartName::HandLowerLeft: return 5;
        case SkeletonPartName::PalmLeft: return 6;
        case SkeletonPartName::Custom1:
        case SkeletonPartName::Custom2:
        case SkeletonPartName::Custom3: return 0;
        default: return -1;
    }
}

}  // namespace rozized
