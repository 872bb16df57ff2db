/*
 * Checks what an item shows and sounds like as it is handled: looping particle sound, pose,
 * drawing order and collider shape. The order tests load an index as saved data, pick items up and
 * read the result from the sorting group, the z position and the saved record. Several checks run
 * while the item is still held, since some changes must show before the release.
 */
#include "actions/drag/drag_actions.h"
#include "items/colliders/item_colliders.h"
#include "items/rotation/action_fully_rotate.h"
#include "items/tuning/global_params.h"
#include "platform/audio/audio_source.h"
#include "platform/render/sorting_group.h"
#include "save/components/savable_component.h"
#include "support/item_test.h"

namespace rozized {
namespace {

using engine::Vec2;
using ItemVisualsTest = ItemTest;

TEST_F(ItemVisualsTest, ParticlesStartedTwiceLeaveNoSoundLoopingAfterOneStop) {
    Spawn("extends: SoundService");
    ItemDraggable& item = Item({0, -8},
                               "DragActionPlayParticles: {particlesAudioClip: SFX_WaterPourLoop}\n"
                               "children: {Drops: DropStream}");
    // Counts playing loops over all audio sources in the scenes, so a second one left by a
    // repeated start would show even if the item no longer refers to it.
    const auto loops = [] {
        return std::ranges::count_if(engine::Scenes::FindAll<engine::AudioSource>(),
                                     [](const auto* source) { return source->IsPlaying() && source->loop; });
    };
    item.PlayParticles();
    RunFor(0.5f);
    item.PlayParticles();
    RunFor(1);
    EXPECT_EQ(loops(), 1);
    item.StopParticles();
    RunFor(1);
    EXPECT_EQ(loops(), 0);
}

TEST_F(ItemVisualsTest, ARotationRecordThatDoesNotParseLeavesThePose) {
    ActionFullyRotate& rotate = Part<ActionFullyRotate>(Shipped("I_2017_1_BookViolet", {0, -8}));
    // Two poses are tried because a failed load that fell back to a fixed pose would still pass
    // with one of them.
    for (const ItemRotation pose : {ItemRotation::Vertical, ItemRotation::Horizontal}) {
        rotate.SetRotation(pose, false);
        EXPECT_ANY_THROW(rotate.LoadComponentDataFromJSON("{\"cut off"));
        EXPECT_EQ(rotate.ActiveRotation(), pose);
    }
}

TEST_F(ItemVisualsTest, OfOneKindTheItemPickedUpLastIsDrawnOverTheOthersAndKeepsItsPlace) {
    const auto make = [](float x, std::string_view kind, int index) -> ItemDraggable& {
        ItemDraggable& item = Item({x, -8}, fmt::format("OrderController: {{overrideSortingOrder: true}}\n{}", kind));
        item.GetEntity().GetComponent<ISavableComponent>()->LoadComponentDataFromJSON(
            fmt::format(R"({{"orderIndex":{}}})", index));
        return item;
    };
    const auto order = [](const ItemDraggable& item) { return Part<engine::SortingGroup>(item).SortingOrder(); };
    const auto pickUp = [](ItemDraggable& item) {
        // Carrying an item to where it already is picks it up without changing its place.
        Carry(item, Vec2(item.Position()));
        Release();
        Settle();
    };

    constexpr auto kWall = "DragActionUpdateSortOrderForWall:";
    // A braced list is evaluated from left to right, so the posters are created in index order.
    ItemDraggable* posters[] = {&make(-12, kWall, 0), &make(-6, kWall, 1), &make(0, kWall, 2)};
    EXPECT_EQ(order(*posters[1]), 1);
    Carry(*posters[0], Vec2(posters[0]->Position()));
    // The poster from place 0 goes to the top place 2, and the two above it each move down one,
    // from 1 to 0 and from 2 to 1. This is read before the release.
    EXPECT_EQ((std::array{order(*posters[0]), order(*posters[1]), order(*posters[2])}), (std::array{2, 0, 1}));
    EXPECT_FLOAT_EQ(posters[0]->Position().z, 2 * GlobalParams::Params().zAxisIncrement);
    Release();
    Settle();
    EXPECT_EQ(posters[0]->GetEntity().GetComponent<ISavableComponent>()->GetComponentDataJSON(), R"({"orderIndex":2})");

    constexpr auto kRug = "DragActionUpdateSortOrderForRug: {baseSortingGroupNumber: 10}";
    ItemDraggable& pink = make(8, kRug, 0);
    ItemDraggable& blue = make(14, kRug, 1);
    pickUp(pink);
    // The rug picked up last reads 11, its base 10 plus place 1, while the other reads 0 without
    // the base.
    EXPECT_EQ(std::pair(order(pink), order(blue)), std::pair(11, 0));
    pickUp(blue);
    EXPECT_EQ(std::pair(order(pink), order(blue)), std::pair(0, 11));
    EXPECT_EQ(order(*posters[0]), 2) << "each kind keeps its own order";
}

TEST_F(ItemVisualsTest, ATiltedItemTakesItsCarriedShapeOnlyOnceItHasTurned) {
    ItemDraggable& item =
        Item({0, -8},
             "DragActionSlightRotation: {boundsColSet: true, boundsTargetSize: [3, 1], boundsTargetOffset: [0, 0.5]}");
    const auto box = [&] { return item.GetBoundsCollider().GetSize(false); };
    // Taken before any touch, as the reference for all later comparisons.
    const Vec2 standing = box();

    Press(item.GetBoundsCollider().GetCenterPos());
    MoveTo(item.GetBoundsCollider().GetCenterPos() + Vec2(1, 0));
    ASSERT_TRUE(item.IsDragging());
    RunFor(0.2f);
    EXPECT_EQ(box(), standing);
    Release();
    // Waiting on after the release would reveal a shape change that was still pending from the
    // broken-off turn.
    RunFor(0.5f);
    EXPECT_EQ(box(), standing) << "a drag shorter than the turn never changes the shape";

    Carry(item, {4, -8});
    EXPECT_EQ(box(), Vec2(3, 1));
    Release();
    // No time is run after Release, so the standing shape has to be back at once.
    EXPECT_EQ(box(), standing);
}

}  // namespace
}  // namespace rozized
