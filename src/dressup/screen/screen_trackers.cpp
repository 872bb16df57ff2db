/*
 * Components that only send usage events. Two listen for placements in a container and share a
 * base class, differing just in the names they pass to it; the other two report when they are
 * enabled or started.
 */
#include "analytics/events/zent_beacon_wrapper.h"
#include "items/model/items_container.h"

// How the screens around the avatars are used.
namespace rozized {
namespace {

/// Reports the first thing ever to be put into a container of the selection bar.
class SelectionBarTracker : public engine::Component {
public:
    static void Describe(engine::Type<SelectionBarTracker>& type) {
        type.Field("container", &SelectionBarTracker::container).Wire(engine::Wiring::Children).Required();
    }

protected:
    // Keeps the pointer to the text and not a copy, so callers must pass a string that outlives
    // the component, such as a constant.
    SelectionBarTracker(SubCategories::SubCategory subCategory, const char* stat)
        : subCategory(subCategory), stat(stat) {}

private:
    void OnCreate() override {
        // Bound to the enabled state, so a placement made while the tracker is disabled is not
        // meant to count.
        container->OnItemPlacementStart.Add(engine::WhileEnabled(this), [this] {
            // Runs at each placement and leaves it to SendOnceEvent to let just the first through.
            ZentBeaconWrapper::SendOnceEvent(
                {EventNames::PLAYER_BEHAVIOUR, Categories::CHARACTER_SELECTION, subCategory, stat});
        });
    }

    engine::Ref<ItemsContainer> container;
    SubCategories::SubCategory subCategory;
    const char* stat;
};

}  // namespace

struct AnalyticCharacterSelectionSlots : SelectionBarTracker {
    AnalyticCharacterSelectionSlots()
        : SelectionBarTracker(SubCategories::CHARACTERS_PLACEMENT, Stats::ANY_CHARACTER_PLACED_INSIDE) {}
};

struct AnalyticsItemsSelection : SelectionBarTracker {
    AnalyticsItemsSelection() : SelectionBarTracker(SubCategories::ITEMS_PLACEMENT, Stats::ANY_ITEM_PLACED_INSIDE) {}
};

class AnalyticsAnimationsInterface : public engine::Component {
    // Sent from OnEnable, so reopening the same interface counts again.
    void OnEnable() override {
        ZentBeaconWrapper::SendIntervalEvent({EventNames::PLAYER_BEHAVIOUR, Categories::ANIMATIONS,
                                              SubCategories::OPEN_TIMES, Stats::ANIMATION_INTERFACE_OPENED});
    }
};

class AnalyticsCharacterCustomization : public engine::Component {
    // Sent from OnStart, which runs once in a component's life, so disabling and enabling it again
    // does not count as another visit.
    void OnStart() override {
        ZentBeaconWrapper::SendIntervalEvent({EventNames::PLAYER_BEHAVIOUR, Categories::CHARACTER_CUSTOMIZATION,
                                              SubCategories::ENTER_TIMES, Stats::ENTERED_CHARACTER_CUSTOMIZATION});
    }
};

// Only the concrete trackers are registered; their shared base cannot be made without its two
// names.
ENGINE_REGISTER(AnalyticCharacterSelectionSlots);
ENGINE_REGISTER(AnalyticsItemsSelection);
ENGINE_REGISTER(AnalyticsAnimationsInterface);
ENGINE_REGISTER(AnalyticsCharacterCustomization);

}  // namespace rozized
