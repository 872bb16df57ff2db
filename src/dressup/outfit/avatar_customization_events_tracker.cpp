/*
 * Sends analytics about choices made while dressing an avatar. Names gathered by AddSelectedItem
 * are the filter: TryTrackSelectedCloth and GetSelectedItems pass over items whose name was not
 * added. The names live in the singleton, so without an instance nothing is added and nothing
 * counts as selected.
 */
#include "dressup/outfit/avatar_customization_events_tracker.h"

#include "analytics/events/zent_beacon_wrapper.h"
#include "dressup/outfit/skin_data.h"

namespace rozized {
namespace {

PlayTimeEventInfo Choice(SubCategories::SubCategory subCategory, std::string stat) {
    return {EventNames::PLAYER_BEHAVIOUR, Categories::CHARACTER_CUSTOMIZATION, subCategory, std::move(stat)};
}

}  // namespace

ENGINE_REGISTER(AvatarCustomizationEventsTracker);

void AvatarCustomizationEventsTracker::AddSelectedItem(const std::string& itemName) {
    if (Instance()) Instance()->selectedItems.insert(itemName);
}

void AvatarCustomizationEventsTracker::TryTrackSelectedCloth(const std::string& itemName) {
    if (WasSelected(itemName))
        ZentBeaconWrapper::SendOnceEvent(Choice(SubCategories::OPTIONS_SELECTED, itemName + "_chosen"));
}

void AvatarCustomizationEventsTracker::TrackAvatarHeight(float alphaValue) {
    // A larger alpha is a shorter avatar: 0.7 is short, 0.5 medium and 0.2 tall.
    const std::string height = alphaValue >= 0.66f ? "short" : alphaValue >= 0.33f ? "medium" : "tall";
    ZentBeaconWrapper::SendLimitedEvent(Choice(SubCategories::HEIGHT, height + "_height_chosen"), Limits::LIMIT_25);
}

void AvatarCustomizationEventsTracker::TrackAvatarHeightModifiedFirstTime() {
    constexpr const char* kStat = "height_modified";
    if (!ZentBeaconWrapper::WasOnceEventSent(kStat))
        ZentBeaconWrapper::SendOnceEvent(Choice(SubCategories::HEIGHT, kStat));
}

std::vector<ItemBaseSO*> AvatarCustomizationEventsTracker::GetSelectedItems(const std::vector<const SkinData*>& worn) {
    std::vector<ItemBaseSO*> items;
    for (const SkinData* skin : worn) {
        // Matched by name, so the worn object need not be the one that was chosen.
        if (WasSelected(skin->DressUpItem().Name())) items.push_back(&skin->DressUpItem());
    }
    return items;
}

}  // namespace rozized
