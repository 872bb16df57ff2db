/*
 * Tests where an item comes to rest and which placement accepts it. Expected points are worked out
 * from the footprints, areas and child positions given in the same test, for an item 2 units wide.
 * CanInteractWith asks for an answer without moving anything, while Drop, Drag and StartAction
 * carry the move out, and some tests compare the two. Further tests cover glides that are cut
 * short, the shape and speed of a glide, and resting places that would be hidden behind something.
 */
#include "items/colliders/obstacle_colliders.h"
#include "items/location/ground_height_manager.h"
#include "items/placement/area_placements.h"
#include "items/placement/spot_placements.h"
#include "items/tuning/global_params.h"
#include "platform/motion/spline.h"
#include "platform/ui/sight.h"
#include "support/item_test.h"

namespace rozized {

using namespace engine;

using PlacementTest = ItemTest;

constexpr auto kShelf = "children: {Top: {extends: Shelf, width: 8}}";

TEST_F(PlacementTest, AFreeDropEndsOnTheFloorInsideTheRoomAndClearOfObstacles) {
    Furniture({10, -10}, "footprint: [-2, -2, 2, 2]");
    Furniture({-10, -10}, "footprint: [-2, -2, 2, 2]");
    Furniture({-6, -11}, "footprint: [-2, -2, 2, 2]");
    Furniture({-20, -6}, "footprint: [-4, 0, 4, 2]");
    GroundHeightManager::Instance()->AddSplineContainer(
        Spawn<SplineContainer>("SplineContainer: {splines: [[[20, -4.5], [30, -0.5]]]}"));
    // Half the width of the item's foot, which is a little less than half the item. The block
    // around x 10 ends at 12, so an item pushed out to its right rests at 12 + 0.833.
    const float halfFoot = 1 / 1.2f;
    // An item pushed out downwards stops 0.15 below the footprint: a block at -10 reaching 2 down
    // ends at -12, which gives -12.15. The last case lies where two blocks touch and must clear
    // the lower one, which ends at -13. At x 25 the ground is the middle of the slope from -4.5 to
    // -0.5, so -2.5.
    const std::pair<Vec2, Vec2> cases[] = {{{0, 8}, {0, kGround}},        {{-20, 8}, {-20, -6.15f}},
                                           {{0, -20}, {0, -14.4f}},       {{50, -8}, {37.5f, -8}},
                                           {{25, 8}, {25, -2.5f}},        {{12.5f, -10}, {12 + halfFoot, -10}},
                                           {{10, -11.5f}, {10, -12.15f}}, {{-8, -10}, {-8, -13.15f}}};
    ItemDraggable& item = Item({0, -8});
    for (const auto& [released, rest] : cases) {
        Drop(item, released);
        EXPECT_TRUE(IsAt(item, rest)) << "released at " << ToString(released);
    }
}

TEST_F(PlacementTest, AnItemLetGoPastTheEndOfTheRoomLandsClearOfWhatStandsThere) {
    // The footprint covers x 37 to 40 and y -5.6 to -4.2. Pulling the item back to the room's end
    // at 37.5 puts it inside that block, so it must also go down, to -5.6 - 0.15.
    Furniture({38.5f, -5.4f}, "footprint: [-1.5, -0.2, 1.5, 1.2]");
    ItemDraggable& item = Item({0, -8});
    Drop(item, {45, -2});
    EXPECT_TRUE(IsAt(item, {37.5f, -5.75f}));
}

TEST_F(PlacementTest, AMirroredPolygonKeepsItsSidesAndPushesItemsOut) {
    auto& obstacle = Spawn<ObstacleColliderPolygon>(
        "{position: [0, -10], scale: [-1, 1], layer: Obstacle, PolygonCollider: [[-1, -2], [5, -2], [0, 2]], "
        "ObstacleColliderPolygon: {}}");
    // Mirroring turns the corners at x -1, 5 and 0 into 1, -5 and 0. The left and right ends
    // therefore have to be taken after scaling.
    EXPECT_FLOAT_EQ(obstacle.GetFurthestBoundsSidePoint(true), 1);
    EXPECT_FLOAT_EQ(obstacle.GetFurthestBoundsSidePoint(false), -5);

    ItemDraggable& item = Item({10, -8});
    Drop(item, {-1, -11.5f});
    EXPECT_NEAR(item.Position().y, -12.15f, 0.03f);
}

TEST_F(PlacementTest, EachKindKeepsTheItemInsideItsRegion) {
    // A funnel with half-width 1 at y 0 and 5 at y 4, so 1 + y in between. An item of half-width 1
    // fits where |x| is at most y. Released at (3, 1) it goes to the nearest such point, (2, 2).
    constexpr auto kFunnel = R"({extends: Receiver, BoxCollider: [-6, -1, 6, 6], ItemsContainer: {},
        PlacementWithinCustomShape: {}, CustomShape: {}, children: {
        Low: {ShapeLine: {leftPoint: L, rightPoint: R}, children: {L: {position: [-1, 0]}, R: {position: [1, 0]}}},
        High: {ShapeLine: {leftPoint: L, rightPoint: R}, children: {L: {position: [-5, 4]}, R: {position: [5, 4]}}}}})";
    // A shelf 8 wide ends at -4, so the item's middle stops at -3. On a shelf narrower than the
    // item it goes to the middle.
    const std::tuple<const char*, Vec2, Vec2> cases[] = {
        {"{extends: Shelf, width: 8}", {-3.9f, 1}, {-3, 0}},
        {"{extends: Shelf, width: 1}", {0.3f, 1}, {0, 0}},
        {"{extends: Surface, area: [-4, 0, 4, 1]}", {3.9f, 2}, {3, 1}},
        {"{extends: Surface, area: [-4, 0, 4, 1]}", {1, 0.5f}, {1, 0.5f}},
        {"{extends: Inside, area: [-4, 0, 4, 3]}", {1, 4.5f}, {1, 1.8f}},
        {"Spot", {0.5f, 1}, {0, 0}},
        {kFunnel, {0.5f, 3}, {0.5f, 3}},
        {kFunnel, {3, 1}, {2, 2}}};
    ItemDraggable& item = Item({-15, -8});
    for (const auto& [part, released, rest] : cases) {
        ItemBase& owner = Furniture({0, 0}, fmt::format("children: {{Top: {}}}", part));
        Drop(item, released);
        EXPECT_TRUE(owner.HasItemsInsideContainer()) << part;
        EXPECT_TRUE(IsAt(item, rest)) << part;
        // The item is taken off before its owner is destroyed, so it survives to be used in the
        // next case.
        Drop(item, {-15, -8});
        DestroyNow(owner.GetEntity());
    }
}

TEST_F(PlacementTest, RulesRefuseItems) {
    // A list in ActionBlockPlacements forbids the kinds it names. With actAsBlackList false it is
    // turned round: the named kind is allowed and the others are refused.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"PlacementInLine: {limitItemCount: true, maxCount: 0}", "", false},
        {"PlacementInLine: {blockNonAvatar: true}", "", false},
        {"PlacementInLine: {blockByType: true, blockTypes: Pet}", "ItemDraggable: {ItemType: Pet}", false},
        {"PlacementInLine: {allowOnlyByType: true, allowTypes: Pet}", "", false},
        {"PlacementInLine: {allowOnlyByType: true, allowTypes: Pet}", "ItemDraggable: {ItemType: Pet}", true},
        {"PlacementInLine: {}", "ActionBlockPlacements: Stack", true},
        {"PlacementStackable: {}", "ActionBlockPlacements: Stack", false},
        {"PlacementStackable: {}", "ActionBlockPlacements: All", false},
        {"PlacementStackable: {}", "ActionBlockPlacements: {actAsBlackList: false, placements: Stack}", true},
        {"PlacementInLine: {}", "ActionBlockPlacements: {actAsBlackList: false, placements: Stack}", false}};
    for (const auto& [placement, item, accepted] : cases) {
        ItemBase& owner = Furniture({0, 0}, fmt::format("ItemsContainer:\n{}", placement));
        EXPECT_EQ(Part<PlacementBase>(owner).CanInteractWith(Item({0, -8}, item)), accepted) << placement << item;
    }
}

TEST_F(PlacementTest, ATrayCannotBePutOnWhatItCarries) {
    ItemDraggable& tray = Item({0, -8}, kShelf);
    ItemDraggable& plate = Item({10, -8}, "children: {Top: Spot}");
    Drop(plate, {2, -7.5f});
    ASSERT_TRUE(tray.HasItemsInsideContainer());
    // If this were allowed, the tray and the plate would each be inside the other.
    EXPECT_FALSE(plate.GetActionOfType<PlacementSpecificSpot>()->CanInteractWith(tray));
}

TEST_F(PlacementTest, ALidIsTakenOnlyByAnEmptyRegionAndThenClosesIt) {
    auto& pot = Part<PlacementWithinArea>(Furniture({0, 0}, R"(
children:
  Top:
    extends: Surface
    area: [-1.5, 0, 1.5, 1]
    PlacementWithinArea: {addWiderItems: true, widerItemContainer: Lid}
  Lid: {position: [0, 2], ItemsContainer: {}})"));
    // The lid is 4 wide and the region 3, so it counts as a wider item and goes to the Lid
    // container at height 2 instead of onto the surface.
    ItemDraggable& lid = Item({10, -8}, "children: {Bounds: {BoxCollider: [-2, 0, 2, 1]}}");
    ItemDraggable& cup = Item({-10, -8});

    Drop(cup, {0, 1});
    EXPECT_FALSE(pot.CanInteractWith(lid));
    Drop(cup, {-10, -8});
    Drop(lid, {0, 1});
    EXPECT_TRUE(IsAt(lid, {0, 2}));
    EXPECT_FALSE(pot.CanInteractWith(cup));
}

TEST_F(PlacementTest, AnOccupantLeavesOnlyWhenTheSpotReallyTakesAnother) {
    auto& spot = Part<PlacementSpecificSpot>(Furniture({0, 0}, "children: {Top: {extends: Spot, replace: true}}"));
    ItemDraggable& first = Item({-10, -8});
    ItemDraggable& second = Item({10, -8});
    Drop(first, {0, 0});

    EXPECT_TRUE(spot.CanInteractWith(second));
    // Asking whether the second item fits must not throw out the first. That happens when the
    // second is really put down.
    EXPECT_TRUE(first.IsInsideContainer());
    Drag(second, {0, 0.5f});
    EXPECT_TRUE(IsAt(second, {0, 0}));
    EXPECT_TRUE(IsAt(first, {0, kGround}));
    EXPECT_FALSE(second.InteractionsDisabled());
}

TEST_F(PlacementTest, AnAvatarTakesASeatFromAThingButNotFromAnotherAvatar) {
    auto& seat = Part<PlacementSpecificSpot>(Furniture({0, 0}, "children: {Top: {extends: Seat}}"));
    ItemDraggable& cushion = Item({-10, -8});
    ItemDraggable& cup = Item({-14, -8});
    ItemDraggable& first = Shipped("Avatar", {10, -8});
    ItemDraggable& second = Shipped("Avatar", {16, -8});
    Drop(cushion, {0, 0});
    ASSERT_TRUE(cushion.IsInsideContainer());

    // The seat is taken, so a cup is refused, but an avatar may push a thing out. Once an avatar
    // sits there, nobody else is accepted.
    EXPECT_FALSE(seat.CanInteractWith(cup));
    EXPECT_TRUE(seat.CanInteractWith(first));
    Drag(first, {0, 0});
    EXPECT_EQ(first.GetParentContainer(), seat.Container());
    EXPECT_FALSE(cushion.IsInsideContainer());
    EXPECT_FALSE(seat.CanInteractWith(second));
    EXPECT_FALSE(seat.CanInteractWith(cup));
}

TEST_F(PlacementTest, WhatMakesWayForAnAvatarFallsOffTheFrontOfTheSeat) {
    // The seat is at -10 + 2.4 = -7.6, where things are let go. The footprint ends at -10.2, so
    // the cushion lands 0.15 below that, at -10.35.
    Furniture({0, -10}, "footprint: [-1.3, -0.2, 1.3, 0.6]\nchildren: {Seat: {extends: Seat, position: [0, 2.4]}}");
    ItemDraggable& cushion = Item({-10, -8});
    Drag(cushion, {0, -7.6f});
    ASSERT_TRUE(cushion.IsInsideContainer());
    Drag(Shipped("Avatar", {10, -8}), {0, -7.6f});
    EXPECT_TRUE(IsAt(cushion, {0, -10.35f}));
}

TEST_F(PlacementTest, BlockedTypesFallOffAPlacedGroup) {
    Furniture({0, 4}, "children: {Top: {extends: Shelf, PlacementInLine: {blockByType: true, blockTypes: Pet}}}");
    ItemDraggable& tray = Item({-10, -8}, "children: {Top: {extends: Shelf, position: [0, 3], width: 8}}");
    ItemDraggable& pet = Item({10, -8}, "ItemDraggable: {ItemType: Pet}");
    ItemDraggable& cup = Item({15, -8});
    // The tray's shelf is at y -5, and the cup stands 2 to the right of the tray's middle. After
    // the move the tray is at (0, 4), so the cup must be at (2, 7), while the pet is refused and
    // falls.
    Drop(pet, {-12.5f, -4.8f});
    Drop(cup, {-8, -4.8f});

    Drag(tray, {0, 4.5f});
    EXPECT_TRUE(IsAt(cup, {2, 7}));
    EXPECT_EQ(pet.Position().y, kGround);
    EXPECT_FALSE(tray.InteractionsDisabled() || cup.InteractionsDisabled() || pet.InteractionsDisabled());
}

TEST_F(PlacementTest, AnInterruptedGlideRaisesNoPlacedEvents) {
    auto& shelf = Part<PlacementBase>(Furniture({0, 0}, kShelf));
    int placed = 0;
    shelf.Container()->OnItemPlaced.Add(shelf, [&] { ++placed; });
    // Starts a glide and stops three frames in, still under way. The return type has to be written
    // out, because a lambda would otherwise return the item by value.
    const auto launch = [&]() -> ItemDraggable& {
        ItemDraggable& item = Item({12, 10});
        shelf.StartAction(item);
        RunFrames(3);
        return item;
    };

    ItemDraggable& sentAway = launch();
    Drop(sentAway, {-12, -8});
    EXPECT_TRUE(IsAt(sentAway, {-12, -8}));
    launch().DestroyItem();
    Destroy(launch().GetEntity());
    ItemDraggable& snatched = launch();
    snatched.EnterDraggingState();
    EXPECT_FALSE(shelf.IsPlacementStillActive(snatched));
    Settle();
    EXPECT_EQ(placed, 0);
    EXPECT_FALSE(shelf.Container()->HasItemsInside());

    // A glide that nobody disturbs raises the event once, which shows that the zero above did not
    // come from a counter that is never reached.
    launch();
    Settle();
    EXPECT_EQ(placed, 1);
}

TEST_F(PlacementTest, AGlideArcsByItsWidthAndIsSlowedDownInProportion) {
    auto& shelf = Part<PlacementBase>(Furniture({0, 0}, kShelf));
    ItemDraggable& item = Item({-7, 0});
    // The item starts at x -7 and lands at -3, the nearest place on the shelf, so the glide is 4
    // wide. The speed is scaled by 4 / (4 + peak), and a move without that height or without any
    // width keeps a factor of 1.
    const PlacementCurveSO& arc = *GlobalParams::Params().placementCurve;
    const float peak = arc.HeightAt(0.5f, 4);
    EXPECT_NEAR(shelf.GetSpeedMultiplier(item, 4, 4), 4 / (4 + peak), 1e-3f);
    EXPECT_EQ(shelf.GetSpeedMultiplier(item, 3, 0), 1);
    EXPECT_EQ(shelf.GetSpeedMultiplier(item, 0, 0), 1);

    shelf.StartAction(item);
    float highest = 0;
    for (int frame = 0; frame < 90; ++frame, RunFrames(1)) highest = std::max(highest, item.Position().y);
    EXPECT_NEAR(highest, peak, 0.03f);
    EXPECT_TRUE(IsAt(item, {-3, 0}));
}

namespace {

/// Whether the middle of what the item draws shows past all that is drawn in front of it.
bool MiddleShows(const ItemBase& item) {
    const Picture picture = PictureOf(item.GetEntity()).value();
    // What covers only an edge of the item does not count; a cover has to reach over its middle.
    return std::ranges::none_of(CoversOver(picture.area, picture.key, &item.GetEntity()),
                                [&](const Cover& cover) { return cover.area.Contains(picture.area.Center()); });
}

}  // namespace

TEST_F(PlacementTest, WhatWouldFallWhereItIsHiddenComesToRestNearbyWhereItIsSeen) {
    // A fridge that stands a little in front of the ground line, with no footprint to keep things off the floor
    // behind it.
    Furniture({0, -4.6f}, "sprite: cafe/fridge");
    ItemDraggable& cup = Item({-15, -10}, "sprite: cafe/cup_red");
    RunFrames();
    Drop(cup, {0, 2});
    EXPECT_TRUE(MiddleShows(cup));
    // Lower on the screen is nearer the viewer, so a y below the fridge's own means that the cup
    // has come out in front of it.
    EXPECT_LT(cup.Position().y, -4.6f);
    EXPECT_NEAR(cup.Position().x, 0, 0.5f);

    // Let go on the cup, another of its size comes to rest beside it, and each shows.
    ItemDraggable& other = Item({15, -10}, "sprite: cafe/cup_blue");
    Drop(other, Vec2(cup.Position()));
    EXPECT_TRUE(MiddleShows(cup));
    EXPECT_TRUE(MiddleShows(other));
    EXPECT_LT(glm::distance(Vec2(cup.Position()), Vec2(other.Position())), 2.5f);

    // Where nothing hides it, a thing stays where it is let go.
    Drop(other, {10, -10});
    EXPECT_TRUE(IsAt(other, {10, -10}));
}

}  // namespace rozized
