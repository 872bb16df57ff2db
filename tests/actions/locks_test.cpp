/*
 * Solves a safe's lock by putting books into three slots and tapping its door. A tap on a locked
 * door shakes it, while a tap on a solved one changes its state.
 */
#include "actions/locks/numbered_puzzle_lock.h"
#include "actions/tap/click_action_state_changer.h"
#include "analytics/events/zent_beacon_wrapper.h"
#include "items/model/click_handler.h"
#include "support/item_test.h"

namespace rozized {
namespace {

using namespace engine;

class PuzzleLock : public ItemTest {
protected:
    void SetUp() override {
        ItemTest::SetUp();
        safe = &Spawn<NumberedPuzzleLock>("{extends: PuzzleSafe, position: [0, -8]}");
        RunFrames();
    }

    ItemDraggable& Put(const std::string& book, int slot) {
        ItemDraggable& item = Shipped(book, {10, -10});
        // Slots count from 1 and lie 2.15 apart around the middle: slot 1 is at -2.15, slot 2 at 0
        // and slot 3 at 2.15.
        Drop(item, {(slot - 2) * 2.15f, -2.8f});
        return item;
    }
    bool TapShakesDoor() {
        const Entity& door = *safe->GetEntity().Find("Door");
        const Vec3 rest = door.LocalPosition();
        Part<ClickHandler>(*safe).HandleClickEvent();
        RunFrames(3);
        const bool shakes = door.LocalPosition() != rest;
        // Lets the shake die down, or the next call would take a moving door for its rest
        // position.
        Settle();
        return shakes;
    }
    int DoorState() { return Part<ClickActionStateChanger>(*safe).CurrentState(); }

    Ref<NumberedPuzzleLock> safe;
};

TEST_F(PuzzleLock, HoweverOftenItWasLockedASolvedDoorNoLongerShakes) {
    // Locks the safe repeatedly, so that a shake left over from an earlier locking would show
    // after solving.
    safe->SetEnabled(false);
    safe->SetEnabled(true);
    safe->LoadComponentDataFromJSON("broken");
    Put("I_6129_0_BookRed", 1);
    Put("I_6129_1_BookYellow", 2);
    ItemDraggable& wrong = Put("I_6129_0_BookRed", 3);
    EXPECT_TRUE(TapShakesDoor());
    EXPECT_EQ(DoorState(), 0);
    EXPECT_TRUE(ZentBeaconWrapper::WasOnceEventSent("2nd_floor_placed_book_on_2"));
    EXPECT_FALSE(ZentBeaconWrapper::WasOnceEventSent("2nd_floor_solved_books_puzzle"));

    Drag(wrong, {12, -10});
    Put("I_6129_2_BookBlue", 3);
    EXPECT_EQ(DoorState(), 1);
    EXPECT_TRUE(ZentBeaconWrapper::WasOnceEventSent("2nd_floor_solved_books_puzzle"));
    // Solving opened the door, state 1, so this tap closes it again and brings back 0.
    EXPECT_FALSE(TapShakesDoor());
    EXPECT_EQ(DoorState(), 0);
}

}  // namespace
}  // namespace rozized
