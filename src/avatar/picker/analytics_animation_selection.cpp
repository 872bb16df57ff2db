/*
 * Turns what the player does in the picker into analytics events, choosing the event by the
 * animation's track. Both entry points build their event through PickerEvent and keep no state of
 * their own.
 */
#include "avatar/picker/analytics_animation_selection.h"

#include "analytics/events/zent_beacon_wrapper.h"
#include "items/avatars/animation_data.h"

namespace rozized {
namespace {

// Event name and category are fixed here, so callers differ only in subcategory and stat.
PlayTimeEventInfo PickerEvent(SubCategories::SubCategory subCategory, const char* stat) {
    return {EventNames::PLAYER_BEHAVIOUR, Categories::ANIMATIONS, subCategory, stat};
}

}  // namespace

void AnalyticsAnimationSelection::TrackPlayedAnimation(const AnimationData& animation) {
    switch (animation.TrackName) {
        case TrackName::Emote:
            ZentBeaconWrapper::SendIntervalEvent(
                PickerEvent(SubCategories::EMOTIONS, Stats::ANY_EMOTION_ANIMATION_PLAYED));
            break;
        case TrackName::Item:
            ZentBeaconWrapper::SendIntervalEvent(PickerEvent(SubCategories::ITEMS, Stats::ANY_ITEM_ANIMATION_PLAYED));
            ZentBeaconWrapper::LogDisabledEvent("{item name}_{animation name}_animation_played");
            break;
        // Half and full poses count towards one stat, so the report does not tell them apart.
        case TrackName::PoseLower:
        case TrackName::PoseUpper:
        case TrackName::PoseBody:
            ZentBeaconWrapper::SendIntervalEvent(PickerEvent(SubCategories::POSES, Stats::ANY_POSE_ANIMATION_PLAYED));
            break;
        // Animations on other tracks are not reported.
        default: break;
    }
}

void AnalyticsAnimationSelection::SendOpenPageEvent() {
    ZentBeaconWrapper::SendOnceEvent(PickerEvent(SubCategories::OTHERS, Stats::ANY_ANIMATION_PAGE_SWITCHED));
}

}  // namespace rozized
