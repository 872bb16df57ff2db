/*
 * Checks two kinds of door. The cupboard is built from a snippet, and each tap on it swaps
 * pictures and bounds and puts its contents to rest or wakes them. The security door is taken from
 * a real scene, because it opens by a lock and a timer and leads into another scene.
 */
#include "actions/tap/click_action_state_changer.h"
#include "foundation/scenes/active_scene.h"
#include "items/colliders/item_colliders.h"
#include "items/model/order_controller.h"
#include "platform/physics/collider.h"
#include "rooms/doors/locked_door_scene_load_controller.h"
#include "shell/scenes/scenes_management.h"
#include "support/game_test.h"
#include "support/item_test.h"

namespace rozized {
namespace {

using namespace engine;

using Doors = ItemTest;

/// A cupboard with a hinged door and a shelf behind it; `fully` says how much what is inside rests while it is shut.
std::string Cupboard(bool fully) {
    // The flag is appended to the end of the text, so fullyDisableItemsAfterClosing has to stay
    // the last key.
    return std::string(R"(
children:
  Shelf: {extends: Shelf, position: [0, 0.2], width: 2, reach: 1.5}
  Closed: {}
  Opened: {active: false}
  Tap:
    ClickActionStateChanger: {loopStates: true}
    DoorController:
      closedGO: Closed
      openedGO: Opened
      boundsCollider: Bounds
      openedColliderOffset: [-0.5, 1]
      openedColliderSize: [3, 2]
      closedBlockInteractions: "Shelf:OverlapInteraction"
      containersBehindDoors: Shelf
      fullyDisableItemsAfterClosing: )") +
           (fully ? "true" : "false") + "\n";
}

TEST_F(Doors, AHingedDoorSwapsItsPicturesAndBoundsAndRestsWhatIsBehindIt) {
    for (const bool fully : {true, false}) {
        SCOPED_TRACE(fully ? "fully" : "interactions only");
        ItemBase& cupboard = Furniture({0, kGround}, Cupboard(fully));
        auto& door = Part<ClickActionStateChanger>(cupboard);
        const BoxCollider& bounds = Part<BoundsCollider>(cupboard).GetBoxCollider();
        const Entity& closed = *cupboard.GetEntity().Find("Closed");
        RunFrames();
        // A copy, because bounds refers to the live collider, whose size changes with the door.
        const Vec2 closedSize = bounds.Size();

        door.HandleClick();
        EXPECT_FALSE(closed.IsActiveSelf());
        EXPECT_TRUE(cupboard.GetEntity().Find("Opened")->IsActiveSelf());
        EXPECT_EQ(bounds.Size(), Vec2(3, 2));
        EXPECT_EQ(bounds.Offset(), Vec2(-0.5f, 1));
        // The cup goes in while the door is open, as it would in play. The assertion below
        // matters: a cup outside the shelf would make the later checks meaningless.
        ItemDraggable& cup = Item({6, kGround});
        Settle();
        Drag(cup, {0, kGround + 0.5f});
        ASSERT_TRUE(cup.GetOrderController().CurrentContainer());

        door.HandleClick();
        EXPECT_TRUE(closed.IsActiveSelf());
        EXPECT_EQ(bounds.Size(), closedSize);
        EXPECT_EQ(cup.GetEntity().IsActiveSelf(), !fully) << "a shut door hides what is behind it only when told";
        // In both modes the cup is disabled; the flag decides only whether its object is switched
        // off as well.
        EXPECT_NE(cup.GetDisableState().current, ItemDisableType::None);

        door.HandleClick();
        EXPECT_TRUE(cup.GetEntity().IsActiveSelf());
        EXPECT_EQ(cup.GetDisableState().current, ItemDisableType::None);
        // Both rounds use the same spot, so the first cupboard and cup must be gone before the
        // second is built.
        DestroyNow(cupboard.GetEntity());
        DestroyNow(cup.GetEntity());
        RunFrames();
    }
}

/// The market's security door, which its card reader keeps locked on a fresh start.
using SceneDoors = GameTest;

TEST_F(SceneDoors, ALockedDoorOpensOnlyForItsCardAndShutsFiveSecondsAfterTheLastUnlock) {
    Enter(SceneNames::ZozUdiZivideMain);
    auto& door = *Ref(Named("SecurityDoor").GetComponent<LockedDoorSceneLoadController>());
    const Entity& leaf = *Ref(Named("SecurityDoor").Find("Hinge/Leaf"));
    // The leaf opens by shrinking along x, so its scale tells the door's state.
    const float open = 0.2f, shut = 1;
    ASSERT_TRUE(door.IsLocked());
    EXPECT_FLOAT_EQ(leaf.LocalScale().x, shut) << "placed open, it is shut as it is made";

    door.PlayDoorOpenAnimation(true);
    door.StartSceneLoadingSequence();
    RunFor(1);
    EXPECT_FLOAT_EQ(leaf.LocalScale().x, shut) << "an avatar held over a locked door does not open it";
    EXPECT_FALSE(ScenesManagement::Instance()->IsLoading());

    door.Unlock();
    RunFor(3);
    EXPECT_FLOAT_EQ(leaf.LocalScale().x, open);
    door.Unlock();
    // The unlocks come at 0 and 3 s. Now, at 6 s, the first one's five seconds are over, yet the
    // door waits until 8 s; the check at 8.5 s finds it shut.
    RunFor(3);
    EXPECT_FLOAT_EQ(leaf.LocalScale().x, open) << "the second unlock puts off the first one's closing";
    RunFor(2.5f);
    EXPECT_FLOAT_EQ(leaf.LocalScale().x, shut);

    // The same call did nothing before the unlock. Now it loads although the leaf is shut again,
    // so the closing of the leaf does not bring back the lock.
    door.StartSceneLoadingSequence();
    EXPECT_TRUE(ScenesManagement::Instance()->IsLoading());
    Arrive();
    EXPECT_EQ(ActiveScene::Enum(), SceneNames::ZozUdiZivideSecurity);
}

}  // namespace
}  // namespace rozized
