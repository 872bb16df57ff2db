/*
 * Reports switches, taps, seats, placements and a finished repair to analytics. Each tracker's
 * base class names the component it watches, and Subscribe ties one of its events to one
 * statistic. Where Listen is given a function between the event and the report, that function
 * tests the event's arguments and decides whether the report goes out.
 */
#include "actions/machines/action_repair.h"
#include "actions/tap/click_action_state_changer.h"
#include "analytics/trackers/location_tracker.h"
#include "items/model/click_handler.h"
#include "items/model/item_base.h"
#include "items/model/items_container.h"
#include "items/placement/placement_base.h"

// Switches pressed, seats taken and things put in their places.
namespace rozized {
namespace {

// Both parts must hold: (1, true) passes, while (0, true), switching back, and (1, false), a
// change not made by a click of the player, do not.
bool IsSwitchedOnByPlayer(int state, bool clickedByPlayer) { return state == 1 && clickedByPlayer; }
// Keeps bags and other things set down on a chair out of the seat statistics.
bool IsAvatar(const ItemBase& item) { return item.IsAvatar(); }

}  // namespace

class AnalyticsZarazivOzevFireAlarm : public TrackerFromStart<ClickActionStateChanger> {
    void Subscribe() override {
        Listen(watched->OnClickStateChanged, IsSwitchedOnByPlayer, InteractionOnce(Stats::PRESSED_ALARM_BUTTON));
    }
};

class AnalyticsDorOziSecurityAlarm : public TrackerFromStart<ClickActionStateChanger> {
    void Subscribe() override {
        Listen(watched->OnClickStateChanged, IsSwitchedOnByPlayer,
               InteractionOnce(Stats::TURNED_ON_ALARM_IN_SECURITY_ROOM));
    }
};

// Filed as a secret, while the other trackers here report interactions.
class AnalyticsFoundFreezerAC : public TrackerFromStart<ClickActionStateChanger> {
    void Subscribe() override {
        Listen(watched->OnClickStateChanged, IsSwitchedOnByPlayer, SecretOnce(Stats::OPENED_AC_IN_FREEZER_AREA));
    }
};

// The bare tap counts, here and for the drawer below; neither looks at the state that the tap
// leads to, as the switch trackers above do.
class AnalyticsToiletFlush : public TrackerWhileEnabled<ClickHandler> {
    void Subscribe() override { Listen(watched->OnClick, InteractionOnce(Stats::DRAINED_TOILET_WATER)); }
};

class AnalyticsDorOziSecurityDrawer : public TrackerFromStart<ClickHandler> {
    void Subscribe() override { Listen(watched->OnClick, InteractionOnce(Stats::OPENED_DRAWER_IN_SECURITY_ROOM)); }
};

class AnalyticsCarChair : public TrackerFromStart<PlacementBase> {
    void Subscribe() override {
        Listen(watched->OnItemPlaced, IsAvatar, InteractionAtIntervals(Stats::PLACED_CHARACTER_TO_CAR_CHAIR));
    }
};

class AnalyticsWashChair : public TrackerFromStart<PlacementBase> {
    void Subscribe() override {
        Listen(watched->OnItemPlaced, IsAvatar, InteractionAtIntervals(Stats::PLACED_CHARACTER_TO_HAIR_WASH_CHAIR));
    }
};

// Nothing here tests that the item is a disc: whatever the container takes in counts, so the
// choice of items rests with the container.
class AnalyticsMusicDiscPlayer : public TrackerWhileEnabled<ItemsContainer> {
    void Subscribe() override { Listen(watched->OnItemPlaced, InteractionOnce(Stats::PUT_CD_INTO_MUSIC_PLAYER)); }
};

class AnalyticsPlacedPhotoOnPhotoStand : public TrackerFromStart<ItemsContainer> {
    void Subscribe() override {
        Listen(watched->OnItemPlaced, InteractionAtIntervals(Stats::PLACED_PHOTO_TO_PHOTO_BOOTH_STAND));
    }
};

// Listens to the start of the placement and filters it by kPlacedByPlayer, whereas the two
// container trackers above take OnItemPlaced unfiltered.
class AnalyticsDorOziSecurityBoard : public TrackerFromStart<ItemsContainer> {
    void Subscribe() override {
        Listen(watched->OnItemPlacementStart, kPlacedByPlayer,
               InteractionOnce(Stats::PLACED_PHOTO_ON_SECURITY_ROOM_BOARD));
    }
};

// ActionRepairReceiver raises this event only at the end of its Repair routine, so a printer
// restored as already repaired is not reported again on loading.
class AnalyticsRepairPrinter : public TrackerFromStart<ActionRepairReceiver> {
    void Subscribe() override { Listen(watched->OnRepairFinished, InteractionOnce(Stats::FIXED_PRINTER)); }
};

ENGINE_REGISTER(AnalyticsZarazivOzevFireAlarm);
ENGINE_REGISTER(AnalyticsDorOziSecurityAlarm);
ENGINE_REGISTER(AnalyticsFoundFreezerAC);
ENGINE_REGISTER(AnalyticsToiletFlush);
ENGINE_REGISTER(AnalyticsDorOziSecurityDrawer);
ENGINE_REGISTER(AnalyticsCarChair);
ENGINE_REGISTER(AnalyticsWashChair);
ENGINE_REGISTER(AnalyticsMusicDiscPlayer);
ENGINE_REGISTER(AnalyticsPlacedPhotoOnPhotoStand);
ENGINE_REGISTER(AnalyticsDorOziSecurityBoard);
ENGINE_REGISTER(AnalyticsRepairPrinter);

}  // namespace rozized
