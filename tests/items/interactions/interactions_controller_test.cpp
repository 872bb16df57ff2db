/*
 * Moves items over furniture zones and checks which actions start and stop, and in what order.
 * RecordingAction, attached to zones through the YAML text, writes each call into the shared list
 * calls, which the tests compare with expected lines. The last test skips the gestures and asks a
 * zone directly whether a position is eligible.
 */
#include "items/interactions/overlap_interaction.h"
#include "support/item_test.h"

namespace rozized {

using namespace engine;

namespace {

std::vector<std::string> calls;

class RecordingAction : public ActionBase {
    // Accepting every item leaves the outcome to the zone, the timing and the priority.
    bool CanInteractWith(ItemBase&) override { return true; }
    void StartAction(ItemBase&) override { calls.push_back("start " + Name()); }
    void StopAction(ItemBase&) override { calls.push_back("stop " + Name()); }
};

ENGINE_REGISTER(RecordingAction);

}  // namespace

/// What the actions of the test before have noted is not this one's.
class InteractionsTest : public ItemTest {
protected:
    InteractionsTest() { calls.clear(); }
};

using Lines = std::vector<std::string>;

// The box runs from x -2 to 2 and y 0 to 4 relative to the furniture, so with furniture at {0, 2}
// an item carried to {0, 3} is inside.
constexpr auto kTap = R"(
children:
  Tap: remove
  Water: {extends: Receiver, BoxCollider: [-2, 0, 2, 4], RecordingAction: {activateTime: WhileDragging}})";

TEST_F(InteractionsTest, AWhileDraggingActionRunsOnlyOverItsOpenZone) {
    auto& zone = Part<OverlapInteraction>(Furniture({0, 2}, kTap));
    Carry(Item({-10, -8}), {0, 3});
    EXPECT_EQ(calls, Lines{"start Water"});

    // The item is still held inside the zone, so blocking must stop the action and unblocking must
    // start it again without a new drag. Moving to x 10 then gives the last stop.
    zone.SetBlockInteraction(true);
    RunFor(0.2f);
    EXPECT_EQ(calls.back(), "stop Water");
    zone.SetBlockInteraction(false);
    RunFor(0.2f);
    MoveTo({10, 3});
    RunFor(0.3f);
    EXPECT_EQ(calls, (Lines{"start Water", "stop Water", "start Water", "stop Water"}));
}

TEST_F(InteractionsTest, DestroyingTheOtherItemStopsItsAction) {
    ItemBase& tap = Furniture({0, 2}, kTap);
    Carry(Item({-10, -8}), {0, 3});
    tap.DestroyItem();
    RunFor(0.3f);
    // A count of exactly one shows that the action does not start again while its owner is going
    // away.
    EXPECT_EQ(std::ranges::count(calls, "start Water"), 1);
    EXPECT_EQ(calls.back(), "stop Water");
}

TEST_F(InteractionsTest, ReleaseActionsStartOnceEachByPriorityAndThenDistance) {
    // The boxes are centred on x 0 for Near, 3 for Far and 5 for Urgent. Urgent lies farthest from
    // the drop at x 0, so only its priority can put it first.
    Furniture({0, 2}, R"(
children:
  Far: {extends: Receiver, BoxCollider: [-2, 0, 8, 4], RecordingAction: {}}
  Near: {extends: Receiver, BoxCollider: [-2, 0, 2, 4], RecordingAction: {}}
  Urgent: {extends: Receiver, BoxCollider: [-2, 0, 12, 4], RecordingAction: {}, OverlapInteraction: {priority: 5}})");
    Drag(Item({-10, -8}, "children: {Own: {RecordingAction: {}}}"), {0, 3});
    // std::erase returns how many lines it removed, so this checks that the item's own action
    // started once and also takes it out of the order compared next.
    EXPECT_EQ(std::erase(calls, "start Own"), 1u);
    EXPECT_EQ(calls, (Lines{"start Urgent", "start Near", "start Far"}));
}

TEST_F(InteractionsTest, EachKindOfOverlapAsksForItsOwnShare) {
    ItemDraggable& item = Item({-10, -8});
    // Each position is passed to IsEligible as an argument, and the item itself stays at {-10,
    // -8}. Against a zone from {-2, 0} to {2, 4}, y -1 is too low for Ground but still enough for
    // FullBounds.
    const std::tuple<const char*, Vec2, bool> cases[] = {
        {"Ground", {2.1f, 1}, true},       {"Ground", {2.3f, 1}, false},      {"Ground", {0, -1}, false},
        {"FullBounds", {0, -1}, true},     {"FullBounds", {0, -1.5f}, false}, {"FullBounds", {0, 3.9f}, true},
        {"AnyTouch", {2.9f, -1.9f}, true}, {"AnyTouch", {3.1f, -2.1f}, false}};
    for (const auto& [kind, position, eligible] : cases) {
        ItemBase& owner = Furniture({0, 0}, fmt::format("RecordingAction: {{overlapBounds: {}}}\n"
                                                        "children: {{Zone: {{extends: Zone, area: [-2, 0, 2, 4]}}}}",
                                                        kind));
        EXPECT_EQ(Part<OverlapInteraction>(owner).IsEligible(item, position, Part<ActionBase>(owner)), eligible)
            << kind << " at " << ToString(position);
    }
}

}  // namespace rozized
