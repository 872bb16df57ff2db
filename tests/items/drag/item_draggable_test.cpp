/*
 * Plays scripted presses, moves and releases against a draggable item and checks whether each one
 * ends as a tap, a drag or a scroll of the view. The fixture places one item at {0, -8} and counts
 * its handled clicks in taps, a total that runs on through all the gestures of a test. Where a
 * test holds several gestures, Settle parts them, so that one starts only after the last has
 * played out.
 */
#include "items/colliders/item_colliders.h"
#include "items/drag/drag_controller.h"
#include "items/location/scroll_controller.h"
#include "items/model/click_pointer_events.h"
#include "items/model/order_controller.h"
#include "platform/input/input.h"
#include "support/item_test.h"

namespace rozized {

using namespace engine;

class DraggingTest : public ItemTest {
protected:
    void SetUp() override {
        ItemTest::SetUp();
        item = &Item({0, -8});
        item->GetClickActions().front()->OnHandleClick.Add(item, [this] { ++taps; });
    }

    Ref<ItemDraggable> item;
    int taps = 0;
};

TEST_F(DraggingTest, OnlyAShortStillPressIsATap) {
    Tap(*item);
    EXPECT_EQ(taps, 1);
    Settle();

    Press({0, -7});
    // Time alone starts this drag, as the finger never moves. The press below starts one by
    // moving, with no wait. Neither may add to the single tap counted above.
    RunFor(0.25f);
    EXPECT_TRUE(item->IsDragging());
    EXPECT_EQ(item->GetOrderController().GetSortingOrder(), OrderController::DRAGGING_SORTING_ORDER);
    Release();
    Settle();

    Press({0, -7});
    MoveTo({2, -7});
    EXPECT_TRUE(item->IsDragging());
    Release();
    EXPECT_EQ(taps, 1);
}

TEST_F(DraggingTest, SwitchesTakeAwayDraggingOrBoth) {
    // The order matters because taps is not reset: the tap under DisableDragging raises it from 0
    // to 1, and the one under DisableClicks must leave it there.
    for (const auto state : {ItemDisableType::DisableDragging, ItemDisableType::DisableClicks}) {
        item->SetDisableState(state);
        Press({0, -7});
        MoveTo({3, -7});
        RunFor(0.5f);
        EXPECT_FALSE(item->IsDragging());
        Release();
        Tap(*item);
        EXPECT_EQ(taps, 1) << EnumName(state);
        Settle();
    }
}

TEST_F(DraggingTest, LosingFocusDropsTheItemForGood) {
    Carry(*item, {5, 6});
    // No Release is sent, so the loss of focus alone has to end the drag.
    Application::SetFocused(false);
    Settle();
    EXPECT_FALSE(item->IsDragging());
    EXPECT_TRUE(IsAt(*item, {5, kGround}));
}

TEST_F(DraggingTest, ADragWhoseFingerHasGoneStaysWhereItWas) {
    Carry(*item, {5, 6});
    // With its pointer events off before the release, the item must neither be lost nor turn the
    // gesture into a camera move.
    item->GetClickPointerEvents().front()->SetEnabled(false);
    Release();
    Settle();
    EXPECT_NEAR(item->Position().x, 5, 0.05f);
    EXPECT_EQ(ScrollController::GetCameraXPos(), 0);
}

TEST_F(DraggingTest, AQuickHandLetsGoWhereTheFingerHoldsTheItem) {
    // The finger stops and lets go before the item has caught up with it: in the next frame of a steady 60 a
    // second, or after one more of those in a frame that a busy device draws in a quarter of a second.
    struct Case {
        double lastFrameBefore, releaseFrame;
    };
    float x = -12;
    for (const auto [lastFrameBefore, releaseFrame] : {Case{0, kFrame}, Case{kFrame, 0.25}}) {
        Ref<ItemDraggable> thing = &Item({x, kGround});
        // The finger holds the collider's centre, so grip is what separates the finger from the
        // item's position.
        const Vec2 grip = thing->GetBoundsCollider().GetCenterPos() - Vec2(thing->Position());
        Press(Vec2(thing->Position()) + grip);
        RunFor(0.25f);
        ASSERT_TRUE(thing->IsDragging());
        const Vec2 pivot(x + 8, 3);
        MoveTo(pivot + grip - Vec2(0, thing->GetDragController().GetHeightOffset()));
        if (lastFrameBefore > 0) Application::RunFrame(lastFrameBefore);
        // Release and frame are issued separately here so that the release falls in a frame of
        // chosen length.
        Input::Release(0);
        Application::RunFrame(releaseFrame);
        Settle();
        EXPECT_TRUE(IsAt(*thing, {pivot.x, kGround})) << "after a frame of " << releaseFrame << " s";
        // The items start at x -12 and -2 and land at -4 and 6, clear of each other.
        x += 10;
    }
}

TEST_F(DraggingTest, ADirectionLimitHoldsTheOtherAxis) {
    ItemDraggable& slider = Item({-10, -8}, "DragController: {allowedDragDirection: Horizontal}");
    Carry(slider, {-5, 6});
    EXPECT_TRUE(IsAt(slider, {-5, -8}));
}

TEST_F(DraggingTest, AGroundLevelItemFollowsTheGroundLine) {
    ItemDraggable& cart =
        Item({-10, -8}, "DragController: remove\nSoundDraggableItem: remove\nDragControllerGroundLevel:");
    // The controller swapped in by the text above is handed its input handler and collider here,
    // before the carry.
    cart.GetDragController().Initialize(cart.GetInputHandler(), cart.GetBoundsCollider());
    Carry(cart, {-5, 6});
    RunFor(2);
    EXPECT_NEAR(cart.Position().x, -5, 0.1f);
    EXPECT_EQ(cart.Position().y, kGround);
}

TEST_F(DraggingTest, TheViewFollowsTheFingerAndDoesNotGlideAfterARest) {
    Press({10, 8});
    MoveTo({4, 8});
    // This rest before the release is what rules out a glide. The finger went from x 10 to 4, so
    // the camera ends at 6.
    RunFor(0.3f);
    Release();
    Settle();
    EXPECT_NEAR(ScrollController::GetCameraXPos(), 6, 0.05f);
}

TEST_F(DraggingTest, AnItemBehindFurnitureCanStillBeTouched) {
    Furniture({0, -8.5f});
    Tap(*item);
    EXPECT_EQ(taps, 1);
}

TEST_F(DraggingTest, ADragOnFurnitureScrollsAndIsNoTap) {
    ItemBase& sofa = Furniture({10, -8});
    // The sofa's clicks go into the same counter as the item's, so zero means neither was tapped.
    Part<ClickActionBase>(sofa).OnHandleClick.Add(sofa, [this] { ++taps; });
    Press({10, -7});
    MoveTo({9, -7});
    MoveTo({4, -7});
    Release();
    EXPECT_GT(ScrollController::GetCameraXPos(), 4);
    EXPECT_EQ(taps, 0);
}

}  // namespace rozized
