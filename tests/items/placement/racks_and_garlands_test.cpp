/*
 * Tests placements that arrange several items together: bottle slots, garlands joined end to end,
 * and a hook that changes how a shirt looks. Items arrive both through drops and directly through
 * AddItem, and the arrangement must hold for both. Leaving matters as much: an item that comes
 * away has to be free to touch and move again.
 */
#include "items/colliders/item_colliders.h"
#include "items/placement/placement_garland.h"
#include "support/item_test.h"

namespace rozized {
namespace {

using namespace engine;

class RacksAndGarlandsTest : public ItemTest {
protected:
    static ItemDraggable& Garland(Vec2 position) { return Shipped("I_2006_0_GarlandWarm", position); }
    static ItemDraggable& Bottle(Vec2 position) { return Shipped("I_2004_0_SodaOrange", position); }
};

TEST_F(RacksAndGarlandsTest, ItemsThatAreAddedLaterHoldSlotsAndTheSurplusLeaves) {
    const ItemBase& rack = Template<ItemBase>("StaffBottleRack").Instantiate({.position = Vec3(0, -8, 0)});
    auto& slots = Part<ItemsContainer>(rack);
    RunFrames();
    slots.AddItem(Bottle({-1.35f, -7.4f}), true);
    slots.AddItem(Bottle({0, -7.4f}), true);

    ItemDraggable& stranger = Item({10, -8});
    Drop(stranger, {1, -6});
    EXPECT_FALSE(stranger.IsInsideContainer());
    ItemDraggable& third = Bottle({10, -8});
    // It is let go over the slot at -1.35, which is taken, and must find the free one at 1.35.
    Drop(third, {-1.35f, -6});
    EXPECT_TRUE(IsAt(third, {1.35f, -7.4f}));
    EXPECT_TRUE(third.InteractionsDisabled());

    ItemDraggable& surplus = Bottle({0, -7.4f});
    // AddItem puts the bottle straight into the full container. It is sent out again while the
    // frames run, so the count is checked after settling.
    slots.AddItem(surplus, true);
    Settle();
    EXPECT_FALSE(surplus.IsInsideContainer());
    EXPECT_EQ(slots.GetItemsCount(), 3);
}

TEST_F(RacksAndGarlandsTest, GarlandsJoinEndToEndUnderOneTouchBox) {
    ItemDraggable& root = Garland({0, -9});
    ItemDraggable& first = Garland({12, -9});
    ItemDraggable& second = Garland({12, -12});
    Drag(first, {3, -9});
    // Also let go to the right of the root, but that end is taken by the first garland, so it
    // joins at the left, at -4.
    Drag(second, {2, -9});
    EXPECT_NEAR(first.Position().x, 4, 0.3f);
    EXPECT_NEAR(first.GetEntity().LocalEulerAngles().z, 7.5f, 0.01f);
    EXPECT_NEAR(second.Position().x, -4, 0.3f);
    EXPECT_GT(root.GetBoundsCollider().GetWidth(true), 12);
}

TEST_F(RacksAndGarlandsTest, AGarlandCanBeTouchedAgainHoweverItLeavesTheChain) {
    const std::vector<std::function<void(ItemDraggable&)>> ways{
        [](ItemDraggable& root) { Part<PlacementGarland>(root).DisconnectGarland(root.Position()); },
        [](ItemDraggable& root) { root.DropStackedItems(); },
        [](ItemDraggable& root) { root.DestroyItem(true); },
    };
    for (const auto& part : ways) {
        const Ref root = &Garland({0, -9});
        ItemDraggable& other = Garland({12, -9});
        Drop(other, {3, -9});
        ASSERT_TRUE(other.IsInsideContainer());
        part(*root);
        // Two of the three ways leave the root in place. It is removed so that it cannot catch the
        // other garland again and so that the next round starts without it.
        if (!root->IsBeingDestroyed()) root->DestroyItem(true);
        Settle();

        Drag(other, {-10, -8});
        EXPECT_TRUE(IsAt(other, {-10, -8}));
        other.DestroyItem();
    }
}

TEST_F(RacksAndGarlandsTest, AShirtLiesFoldedOnTheFloorAndHangsOpenOnAHook) {
    Furniture({6, kGround}, "children: {Peg: {extends: Hook, position: [0, 6]}}");
    ItemDraggable& shirt = Shipped("I_6032_1_ShirtMint", {-6, kGround});
    Entity& folded = *shirt.GetEntity().Find("Visual/Folded");
    RunFrames();
    // A move along the floor comes first, to show that the shirt opens because of the hook and not
    // because it was carried.
    Drag(shirt, {-4, kGround});
    EXPECT_TRUE(folded.IsActiveSelf());
    Drag(shirt, {6, kGround + 4});
    ASSERT_TRUE(shirt.IsInsideContainer());
    EXPECT_EQ(shirt.GetParentContainer()->GetEntity().Name(), "Peg");
    EXPECT_FALSE(folded.IsActiveSelf());
}

}  // namespace
}  // namespace rozized
