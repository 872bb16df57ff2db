/*
 * Checks that lifting an avatar while it is on its way to a cart's handle cancels the trip, and
 * that a later drop still works.
 */
#include "items/placement/placement_base.h"
#include "support/item_test.h"

namespace rozized {
namespace {

using engine::Vec2;
using CartHandle = ItemTest;

TEST_F(CartHandle, AnAvatarThatIsLiftedOnItsWayForgetsTheCart) {
    ItemDraggable& cart = Shipped("I_6103_0_Cart", {0, -10});
    ItemDraggable& avatar = Shipped("Avatar", {-4, 6});
    RunFrames(2);
    auto& handle = *cart.GetEntity().Find("Handle")->GetComponent<PlacementBase>();
    handle.StartAction(avatar);
    // An avatar already under way is refused a second start.
    EXPECT_FALSE(handle.CanInteractWith(avatar));

    Press(Vec2(avatar.Position()) + Vec2(0, 4));
    MoveTo({14, -4});
    ASSERT_TRUE(avatar.IsDragging());
    RunFor(0.5f);
    Release();
    Settle();
    EXPECT_FALSE(cart.IsInsideContainer());

    // The cancelled trip must not block a new one.
    Drop(avatar, {-4, -9});
    EXPECT_TRUE(cart.GetEntity().IsWithin(avatar.GetEntity()));
}

}  // namespace
}  // namespace rozized
