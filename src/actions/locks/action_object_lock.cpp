/*
 * Locks a door with a keyhole that is itself a placement for one key. Placing or removing the key
 * raises events on the container, and the handlers change the key's look and block or free the
 * door through DoorGuard. On creation the same steps run for whatever the container already holds,
 * so the door matches the keyhole from the start.
 */
#include "actions/locks/door_guard.h"
#include "actions/tap/click_action_state_changer.h"
#include "foundation/motion/position_recorder.h"
#include "foundation/motion/tile_size_recorder.h"
#include "items/model/item_base.h"
#include "items/model/items_container.h"
#include "items/placement/placement_base.h"

namespace rozized {

using namespace engine;

/// Gives a key another look while it is in a lock.
class ActionObjectLockKey : public PassiveAction {
public:
    static void Describe(Type<ActionObjectLockKey>& type) {
        type.Base<ActionBase>();
        type.Field("adjustPosition", &ActionObjectLockKey::adjustPosition);
        type.Field("positionRecorder", &ActionObjectLockKey::positionRecorder).Wire(Wiring::Nearby);
        type.Field("adjustTileSize", &ActionObjectLockKey::adjustTileSize);
        type.Field("tileSizeRecorder", &ActionObjectLockKey::tileSizeRecorder).Wire(Wiring::Nearby);
    }

    void SetToTargetForm() {
        // Switching on adjustPosition needs a position recorder nearby, since the reference is
        // used unchecked; adjustTileSize needs its recorder in the same way.
        if (adjustPosition) positionRecorder->SetToTarget();
        if (adjustTileSize) tileSizeRecorder->SetToTargetTileSize();
    }
    void SetToInitialForm() {
        if (adjustPosition) positionRecorder->SetToInitial();
        if (adjustTileSize) tileSizeRecorder->SetToInitialTileSize();
    }

private:
    bool adjustPosition = false;
    Ref<PositionRecorder> positionRecorder;
    bool adjustTileSize = false;
    Ref<TileSizeRecorder> tileSizeRecorder;
};

/// A keyhole: its door opens only while the right key is in it.
class ActionObjectLock : public PlacementBase, public DoorGuard {
public:
    static void Describe(Type<ActionObjectLock>& type) {
        type.Base<PlacementBase>();
        type.Base<DoorGuard>();
        type.Field("allowedItemID", &ActionObjectLock::allowedItemID).Required();
        type.Field("placePos", &ActionObjectLock::placePos);
    }

    bool CanInteractWith(ItemBase& key) override {
        // An occupied keyhole refuses further keys, even one with the right id, so at most one key
        // is in the lock.
        return PlacementBase::CanInteractWith(key) && !objectContainer->HasItemsInside() &&
               key.GetOriginalItemID() == allowedItemID;
    }
    // Without a placePos entity, the key goes to the position of the lock itself.
    Vec2 GetPlacePos(ItemDraggable&) override { return placePos ? placePos->Position() : Position(); }

private:
    void OnCreate() override {
        PlacementBase::OnCreate();
        // A key that is already there when the lock is created frees the door and takes its target
        // form. The listeners are added only afterwards, so this step can't swing the door open.
        if (objectContainer->HasItemsInside()) {
            OnKeyPlaced(*objectContainer->GetItems().front());
        } else {
            SetDoorLocked(*this, true);
        }
        // A key that a player puts in opens the door at once; one that was there before leaves the door as it was.
        objectContainer->OnItemPlaced.Add(this, [this](ItemBase& key) {
            OnKeyPlaced(key);
            // OnKeyPlaced has lifted the block by now. The test for kClosed leaves a door alone
            // that is already open: state 0 becomes 1, and state 1 stays 1.
            if (doorStateChanger->CurrentState() == kClosed) doorStateChanger->SetClickState(kOpen, true);
        });
        objectContainer->OnItemRemoved.Add(this, &ActionObjectLock::OnKeyRemoved);
    }

    void OnKeyPlaced(ItemBase& item) {
        // A key without ActionObjectLockKey works just as well and simply keeps its look.
        if (auto* key = item.GetActionOfType<ActionObjectLockKey>()) key->SetToTargetForm();
        SetDoorLocked(*this, false);
    }
    // Undoes both effects of OnKeyPlaced. The door's own state isn't touched, so a door that
    // stands open isn't closed here, just blocked.
    void OnKeyRemoved(ItemBase& item) {
        if (auto* key = item.GetActionOfType<ActionObjectLockKey>()) key->SetToInitialForm();
        SetDoorLocked(*this, true);
    }

    // Click states of the door's state changer; a door used with this lock has to follow the same
    // numbering.
    static constexpr int kClosed = 0;
    static constexpr int kOpen = 1;

    std::string allowedItemID;
    Ref<Entity> placePos;
};

ENGINE_REGISTER(ActionObjectLockKey);
ENGINE_REGISTER(ActionObjectLock);

}  // namespace rozized
