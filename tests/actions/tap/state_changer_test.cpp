/*
 * Checks how tapped items change: counted states, a lever turned between states, a random toggle
 * and the bounce. The tests call HandleClick or ExecuteClickAction on a part, or tap the whole
 * item, then read callbacks, saved JSON or the entity's transform. Turning and bouncing take
 * several frames, so end values are read after Settle.
 */
#include "actions/tap/click_action_bounce.h"
#include "actions/tap/state_changer_kinds.h"
#include "items/colliders/item_colliders.h"
#include "support/item_test.h"

namespace rozized {

using namespace engine;

using StateChangerTest = ItemTest;

TEST_F(StateChangerTest, TapsWrapOrStopAtTheLastState) {
    // A statesCount of 2 allows the indexes 0, 1 and 2. From 0, four taps report 1, 2, 0, 1 with
    // looping and 1, 2, 2, 2 without, so a tap at the last state still raises the callback.
    for (const auto& [loop, expected] : {std::pair{true, "1201"}, {false, "1222"}}) {
        auto& changer = Spawn<ClickActionStateChanger>(
            fmt::format("ClickActionStateChanger: {{statesCount: 2, loopStates: {}}}", loop));
        std::string states;
        changer.OnClickStateChanged.Add(changer, [&](int state, bool) { states += std::to_string(state); });
        for (int tap = 0; tap < 4; ++tap) changer.HandleClick();
        // The fifth tap comes while blocked and must add no digit.
        changer.SetBlockInteraction(true);
        changer.HandleClick();
        EXPECT_EQ(states, expected);
    }
}

TEST_F(StateChangerTest, ALoadJumpsToTheLookThatATapTurnsTo) {
    ItemBase& lever = Furniture({0, 0}, R"(
children:
  Tap:
    ClickActionRotateStateChanger:
      loopStates: true
      objectToRotate: Visual
      objectStates: [[0, 0, 0], {rotation: [0, 0, 90], changeCollider: true, colliderSize: [4, 4]}])");
    auto& changer = Part<ClickActionRotateStateChanger>(lever);
    const auto angle = [&] { return lever.GetEntity().Find("Visual")->LocalEulerAngles().z; };

    changer.LoadComponentDataFromJSON(R"({"stateIndex":1})");
    // Text that is not valid JSON must leave the state loaded before it in place.
    changer.LoadComponentDataFromJSON("cut of");
    EXPECT_NEAR(angle(), 90, 0.1f);
    EXPECT_EQ(Part<BoundsCollider>(lever).GetWidth(false), 4);
    Tap(lever);
    // A tap turns the lever over time, so just after it the angle is still nearer 90 than 0,
    // whereas the load above jumped with no frame run.
    EXPECT_GT(angle(), 45);
    Settle();
    // Compared through DeltaAngle because an angle close to 0 may read as almost 360.
    EXPECT_NEAR(DeltaAngle(angle(), 0), 0, 0.1f);
    EXPECT_EQ(changer.GetComponentDataJSON(), R"({"stateIndex":0})");
}

TEST_F(StateChangerTest, ARandomToggleAlternatesWithItsRestObject) {
    auto& toggle = Spawn<ClickActionRandomStateToggle>(
        "{ClickActionRandomStateToggle: [R, A, B], children: {R: {}, A: {}, B: {}}}");
    std::string shown;
    for (int tap = 0; tap < 40; ++tap) {
        toggle.HandleClick();
        // Adds the names of the active children. Exactly one may be active, so 40 taps must give
        // 40 letters, with R at the odd values of tap.
        for (const Entity* child : toggle.GetEntity().Children()) shown += child->IsActive() ? child->Name() : "";
        EXPECT_EQ(shown.back() == 'R', tap % 2 == 1);
    }
    EXPECT_EQ(shown.size(), 40u);
    EXPECT_TRUE(Contains(shown, "A") && Contains(shown, "B"));
}

TEST_F(StateChangerTest, QuickTapsNeverLetABouncingItemGrow) {
    ItemDraggable& item = Item({0, -8});
    for (int tap = 0; tap < 3; ++tap) Tap(item);
    Settle();
    EXPECT_EQ(item.GetEntity().LocalScale(), Vec3(1));
}

TEST_F(StateChangerTest, OnlyABounceThatIsCutShortGivesTheScaleBack) {
    ItemDraggable& item = Item({0, -8});
    auto& bounce = Part<ClickActionBounce>(item);
    item.GetEntity().SetLocalScale(Vec3(2));
    // No bounce is running yet, so this must not bring back an older scale. If it did, the bounce
    // would start from that scale and the last check would not find 2.
    bounce.CancelClickAction();
    bounce.ExecuteClickAction();
    RunFrames(3);
    // Proves that the cancel below has a half-done bounce to undo.
    ASSERT_NE(item.GetEntity().LocalScale(), Vec3(2));

    bounce.CancelClickAction();

    EXPECT_EQ(item.GetEntity().LocalScale(), Vec3(2));
}

}  // namespace rozized
