// Lockers and bins.

#include "analytics/trackers/location_tracker.h"
#include "foundation/scenes/active_scene.h"
#include "items/model/items_container.h"
#include "rooms/bins/trash_bin_controller.h"
#include "rooms/locks/lock_controller.h"

namespace rozized {
namespace {

// Event name prefixes by scene; a locker in a scene that is not listed here reports nothing.
const std::map<SceneNames, std::string> kLockerPrefixes = {
    {SceneNames::DazarOvovStaffRoom, Stats::STAFF_ROOM_UNLOCKED_LOCKER_X_PREFIX},
    {SceneNames::ZarazivOzevFirstFloor, Stats::FIRST_FLOOR_UNLOCKED_LOCKER_PREFIX},
    {SceneNames::ZarazivOzevSecondFloor, Stats::SECOND_FLOOR_UNLOCKED_LOCKER_PREFIX},
    {SceneNames::RudoStorageRoom, Stats::RUDO_STUDIO_STORAGE_UNLOCKED_LOCKER_PREFIX},
};

// OnLockStateChange carries true for locked, so this filter lets only the openings through.
bool IsUnlocked(bool isLocked) { return !isLocked; }
// The amount removed at once tells the two ways apart: 1 counts as a click, 2 or more as a flush.
bool IsFlush(int throwAmount) { return throwAmount > 1; }

}  // namespace

/// One of the numbered lockers of a room.
class AnalyticsLockerUnlock : public TrackerWhileEnabled<LockController> {
public:
    static void Describe(engine::Type<AnalyticsLockerUnlock>& type) {
        type.Base<LocationTracker>();
        type.Field("lockerNumber", &AnalyticsLockerUnlock::lockerNumber).Required();
    }

private:
    void Subscribe() override {
        // The scene is looked up when the lock opens, not when the tracker subscribes.
        Listen(watched->OnLockStateChange, IsUnlocked, [this] {
            const auto prefix = kLockerPrefixes.find(ActiveScene::Enum());
            if (prefix == kLockerPrefixes.end()) return;
            // The number is appended to the prefix, so locker 3 sends the prefix followed by "3".
            ZentBeaconWrapper::SendOnceEvent({SubCategories::SECRETS, prefix->second + std::to_string(lockerNumber)});
        });
    }

    int lockerNumber = 0;
};

// Reports under one fixed name, so it needs neither a locker number nor the scene table.
class AnalyticsScienceRoomLocker : public TrackerWhileEnabled<LockController> {
    void Subscribe() override {
        Listen(watched->OnLockStateChange, IsUnlocked, SecretOnce(Stats::SCIENCE_CLASS_UNLOCKED_LOCKER));
    }
};

/// A toilet that is used as a bin.
class AnalyticsToilet : public TrackerWhileEnabled<TrashBinController> {
public:
    static void Describe(engine::Type<AnalyticsToilet>& type) {
        type.Base<LocationTracker>();
        type.Field("container", &AnalyticsToilet::container).Wire(engine::Wiring::Children).Required();
    }

private:
    void Subscribe() override {
        // The two filters are exact opposites, so each removal is reported by one of these
        // listeners and not by both.
        Listen(watched->OnItemsRemoved, IsFlush, InteractionOnce(Stats::REMOVED_TRASH_FROM_TOILET_BY_FLUSING));
        Listen(watched->OnItemsRemoved, std::not_fn(IsFlush),
               InteractionOnce(Stats::REMOVED_TRASH_FROM_TOILET_BY_CLICKING));
        // The placement event comes from the container, while removals come from the watched bin.
        Listen(container->OnItemPlacementStart, kPlacedByPlayer, InteractionOnce(Stats::USED_TOILET_AS_TRASH_BIN));
    }

    engine::Ref<ItemsContainer> container;
};

/// Things thrown away, and fished out again.
class AnalyticsTrashBin : public TrackerWhileEnabled<TrashBinController> {
public:
    static void Describe(engine::Type<AnalyticsTrashBin>& type) {
        type.Base<LocationTracker>();
        type.Field("container", &AnalyticsTrashBin::container).Wire(engine::Wiring::Children).Required();
    }

private:
    void Subscribe() override {
        // No filter on the amount here: unlike the toilet, a removal of any size counts as the
        // same interaction.
        Listen(watched->OnItemsRemoved, InteractionOnce(Stats::REMOVED_TRASH_FROM_TRASH_BIN_BY_CLICKING));
        Listen(container->OnItemPlacementStart, kPlacedByPlayer, InteractionAtIntervals(Stats::USED_TRASH_BIN));
    }

    // Wired from the children, like the toilet's container, and required because Subscribe uses it
    // without a check.
    engine::Ref<ItemsContainer> container;
};

ENGINE_REGISTER(AnalyticsLockerUnlock);
ENGINE_REGISTER(AnalyticsScienceRoomLocker);
ENGINE_REGISTER(AnalyticsToilet);
ENGINE_REGISTER(AnalyticsTrashBin);

}  // namespace rozized
