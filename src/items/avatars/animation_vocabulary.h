#pragma once

#include <vector>

#include "items/avatars/animation_name.h"

namespace rozized {

/// The tracks of the avatar's skeleton; at most one definition is active on each. Saved records hold these numbers.
enum class TrackName {
    None = -1,
    Idle,
    Emote,
    Item,
    PoseLower,
    PoseUpper,
    PoseBody,
    Social,
    Blink,
    Dragging,
    OverrideHandAnimations = Dragging,
    HeightTrack = 20,
};

enum class AvatarState { Idle, Drag, Sit, AvatarSelection, CheckoutConveyer, CustomAvatarOffset };

/// What an animation moves; for an item animation, the hand that must hold the item.
enum class AnimatedBodyPart { Upper, Lower, Full, LeftArm, RightArm };

/// The categories of the picker.
enum class AnimationCategory { Emote, Pose, ItemRight, Social, ItemLeft, StylingItem, NotSet = 100 };

enum class DragAnimationName { None, DragDrop, DragMiddle, DragSide01, DragSide02, DragSide03, DragDown, DragUp };

/// What an animation can move in the draw order.
enum class SkeletonPartName {
    ItemRight = -2,
    ItemLeft = -1,
    LegLeft = 5,
    HandUpperLeft,
    HandLowerLeft,
    PalmLeft,
    Custom1 = 100,
    Custom2,
    Custom3,
};

enum class SkeletonPartAction { BringToFront, SendToBack, Reset };

constexpr int TrackIndex(TrackName track) { return static_cast<int>(track); }
constexpr bool IsItemCategory(AnimationCategory category) {
    return category == AnimationCategory::ItemLeft || category == AnimationCategory::ItemRight;
}
constexpr bool IsArm(AnimatedBodyPart part) {
    return part == AnimatedBodyPart::LeftArm || part == AnimatedBodyPart::RightArm;
}
bool IsPoseTrack(TrackName track, bool includeItemCategory = false);
AnimationCategory GetAnimationCategory(TrackName track);
/// The tracks that must be emptied before an animation can start on this one.
std::vector<TrackName> GetIncompatibleTracks(TrackName track);
/// The part's place among the avatar's part renderers; -1 when it has none.
int GetLayerIndex(SkeletonPartName part);

}  // namespace rozized

/// Its lowest value lies below those that are looked at by default.
template <>
const engine::detail::EnumTable& engine::detail::TableOf<rozized::SkeletonPartName>();
