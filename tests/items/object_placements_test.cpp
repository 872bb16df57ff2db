/*
 * Plays shipped items against special placements: a time clock slot, a turntable, a chute, towels,
 * a pet, a scale, a wrap rack and a packing area. The tests send an item off by a drop, a drag or
 * StartInteractionFromOutside, let frames run, and then look at what became of it. Several
 * placements destroy or replace what they take, so those tests hold items by Ref and read the
 * handle as a boolean. Cutting a move short is tested as well as finishing it, since size, scale
 * and locks must then come back.
 */
#include "items/placement/placement_base.h"
#include "items/placement/placement_specific_item.h"
#include "items/placement/station_placements.h"
#include "platform/render/sprite_renderer.h"
#include "stations/packing/packing_paper_data_so.h"
#include "stations/packing/packing_placements.h"
#include "support/item_test.h"

namespace rozized {
namespace {

using namespace engine;
using ObjectPlacements = ItemTest;

TEST_F(ObjectPlacements, ACardSnatchedFromItsGlideKeepsItsLook) {
    auto& slot = Spawn<PlacementBase>(
        "{extends: StaffTimeClock, children: {Slot: {PlacementActionCreditCard: {cardDrawSize: [1, 0.2]}}}}");
    ItemDraggable& card = Shipped("I_2904_0_TimeCard", {12, -8});
    const Vec2 size = Part<SpriteRenderer>(card).Size();
    // This starts the glide without a drag, and the drop that follows comes while the card is on
    // its way. The size was copied beforehand, so the comparison is with the untouched look.
    card.StartInteractionFromOutside(slot);
    RunFrames();
    Drop(card, {12, -8});
    EXPECT_EQ(Part<SpriteRenderer>(card).Size(), size);

    Drop(card, {0, 1});
    EXPECT_EQ(Part<SpriteRenderer>(card).Size(), Vec2(1, 0.2f));
    Drag(card, {12, -8});
    EXPECT_EQ(Part<SpriteRenderer>(card).Size(), size);
}

TEST_F(ObjectPlacements, ADiscThatIsTakenOffTakesPartInThingsAgain) {
    Spawn("{extends: StaffTurntable, position: [0, -6]}");
    ItemDraggable& disc = Shipped("I_2903_0_RedDisc", {12, -8});
    Drop(disc, {0, -3});
    EXPECT_TRUE(disc.InteractionsDisabled());
    Drag(disc, {12, -8});
    EXPECT_FALSE(disc.InteractionsDisabled());
}

// A chute that destroys what goes in, after a move, as the piggy bank's slot does.
constexpr const char* kChute = R"({extends: Furniture, position: [0, -6], children: {Opening: {
    extends: Spot, position: [0, 2.2], area: [-1.4, -1, 1.4, 2.6],
    PlacementSpecificSpot: {allowOnlyOne: false, useBounce: false}, ItemsContainer: {itemsParent: Chute},
    DestroyOnPlacement: {objectMoveAnim: Chute},
    children: {Chute: {PositionRecorder: {targetPos: [0, -1.6], targetScale: [0.3, 0.3, 1], animationDuration: 0.7}}}}}})";

TEST_F(ObjectPlacements, AChuteSwallowsExactlyWhatIsStillInIt) {
    auto& opening = Spawn<PlacementBase>(kChute);
    // A handle reads false once its item has been destroyed, which is how the swallowing is seen
    // below. A plain reference would dangle there.
    const Ref first = &Item({-4, -8}), second = &Item({4, -8}), rescued = &Item({8, -8});
    for (ItemDraggable* item : {first, second, rescued}) {
        item->StartInteractionFromOutside(opening);
        // Five frames are far fewer than the 0.7 animation needs, so all three are in the chute
        // together when the last one is pulled out.
        RunFrames(5);
    }
    Drop(*rescued, {12, -8});
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
    ASSERT_TRUE(rescued);
    // The chute shrinks items towards 0.3, so a scale of exactly 1 shows that the rescue undid the
    // part of the shrinking already done.
    EXPECT_EQ(rescued->GetEntity().LocalScale().x, 1);
}

TEST_F(ObjectPlacements, TheThirdTowelOfAPileMakesOneStack) {
    Shipped("I_2901_0_Towel", {0, -8});
    Drag(Shipped("I_2901_0_Towel", {6, -8}), {0, -7.3f});
    EXPECT_EQ(Scenes::FindAll<ItemDraggable>().size(), 2u);
    // Two towels stay two items. The third replaces them all with one new item, which stands where
    // the first towel lay and not where the third was let go.
    Drag(Shipped("I_2901_0_Towel", {6, -8}), {0, -7});
    ASSERT_EQ(Scenes::FindAll<ItemDraggable>().size(), 1u);
    EXPECT_EQ(Scenes::FindFirst<ItemDraggable>()->Name(), "I_2902_0_TowelStack");
    EXPECT_TRUE(IsAt(*Scenes::FindFirst<ItemDraggable>(), {0, -8}));
}

TEST_F(ObjectPlacements, APetEatsItsFoodAndNothingElse) {
    Spawn("{name: I_1_0_Dog, extends: Pet, kind: dog, position: [0, -8]}");
    // The second biscuit shows that the pet is hungry again after a meal, and the weight that it
    // leaves alone what is not food.
    for (const char* name : {"I_6040_0_DogBiscuit", "I_6040_0_DogBiscuit", "I_2906_0_Weight"}) {
        const Ref offered = &Shipped(name, {8, -8});
        Drag(*offered, {0, -7});
        EXPECT_EQ(static_cast<bool>(offered), Contains(name, "Weight")) << name;
    }
}

TEST_F(ObjectPlacements, AScaleMayNameOnlyItemsThatExist) {
    Spawn(
        "{extends: I_2905_0_SpringScale, children: {Hook: {PlacementScienceWeight: {allowedItemsId: "
        "[I_2906_0_Weight, I_2906_0_Wieght]}}}}");
    // One id is misspelt on purpose. ElementsAre allows exactly one error, so the id that exists
    // must raise none.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("No item template is named I_2906_0_Wieght")));
}

TEST_F(ObjectPlacements, APetEatsOneFoodAtATime) {
    Spawn("{name: I_1_0_Dog, extends: Pet, kind: dog, position: [0, -8]}");
    const Ref first = &Shipped("I_6040_0_DogBiscuit", {8, -8}), second = &Shipped("I_6040_0_DogBiscuit", {-8, -8});
    // After half a second the first biscuit is gone but the pet is still busy, so the second is
    // refused. The time that the refused drop takes is enough for the pet to finish, and the same
    // drop then succeeds.
    first->FindPlacementAtTargetPos({0, -7}, {0, -7});
    RunFor(0.5f);
    ASSERT_FALSE(first);
    Drop(*second, {0, -7});
    ASSERT_TRUE(second);
    EXPECT_FALSE(second->IsInsideContainer());

    Drop(*second, {0, -7});
    EXPECT_FALSE(second);
}

TEST_F(ObjectPlacements, ANewPaperPushesTheOldOneOffTheRack) {
    auto& rack = Part<PlacementPackingPaperRack>(Furniture({0, -6}, R"(
children:
  Rack:
    extends: Receiver
    position: [0, 2]
    BoxCollider: [-1.5, -1, 1.5, 2]
    PlacementPackingPaperRack: {frontVisual: Front, defaultPaperData: DotsWrap, useBounce: false}
    ItemsContainer:
    children: {Front: {SpriteRenderer: {sprite: crafts/wrap_sheet}}})"));
    RunFrames();
    const auto& front = Part<SpriteRenderer>(rack);
    const auto paperName = [&] { return rack.GetPackingPaperData()->Name(); };
    EXPECT_FALSE(front.IsEnabled());
    EXPECT_EQ(paperName(), "DotsWrap");
    EXPECT_EQ(rack.GetPackingPaperGO(), nullptr);

    ItemDraggable& stars = Shipped("I_7560_0_StarsWrapRoll", {-8, -8});
    ItemDraggable& hearts = Shipped("I_7560_1_HeartsWrapRoll", {8, -8});
    // The furniture stands at y -6 and its rack 2 above that, so -4 is the height of the rack
    // itself.
    Drop(stars, {0, -4});
    ASSERT_TRUE(rack.Container()->Contains(stars));
    EXPECT_TRUE(front.IsEnabled());
    EXPECT_EQ(paperName(), "StarsWrap");
    EXPECT_EQ(stars.GetDisableState().current, ItemDisableType::DisableBoth);

    // The second roll is let go on a rack that is already full. The old roll must leave the
    // container and lose its lock, while the new one gets both.
    Drop(hearts, {0, -4});
    EXPECT_THAT(rack.Container()->GetItemsCopy(), testing::ElementsAre(&hearts));
    EXPECT_EQ(hearts.GetDisableState().current, ItemDisableType::DisableBoth);
    EXPECT_EQ(paperName(), "HeartsWrap");
    EXPECT_EQ(stars.GetDisableState().current, ItemDisableType::None);
}

// A box with a slot for one soda, and a top on which anything can stand.
constexpr std::string_view kGiftBox = R"(
children:
  Slot:
    extends: Receiver
    position: [0, 1]
    BoxCollider: [-1, -1, 1, 1]
    PlacementSpecificItem: {allowedItemID: I_2004_0_SodaOrange, placePositions: [Hold], useBounce: false}
    ItemsContainer:
    children: {Hold: {}}
  Top: {extends: Surface, position: [0, 2], area: [-1, 0, 1, 1]})";

TEST_F(ObjectPlacements, APackedGiftKeepsOnlyWhatSitsInItsOwnSlots) {
    for (const bool blocksPacking : {false, true}) {
        SCOPED_TRACE(blocksPacking);
        // Nothing is cleared between the two rounds, so they are played 20 units apart.
        const float x = blocksPacking ? 10 : -10;
        Furniture({x, -8}, R"(
children:
  Top:
    extends: Receiver
    position: [0, 2]
    BoxCollider: [-1.5, -0.5, 1.5, 2]
    PlacementPackingArea: {useBounce: false}
    ItemsContainer:)");
        ItemDraggable& box =
            Item({x - 4, -8}, blocksPacking ? std::string(kGiftBox) + "\nActionBlockPacking:" : std::string(kGiftBox));
        const Ref soda = &Shipped("I_2004_0_SodaOrange", {x - 6, -8}), cup = &Shipped("I_1001_0_Cup", {x - 2, -8});
        soda->StartInteractionFromOutside(Part<PlacementSpecificItem>(box));
        cup->StartInteractionFromOutside(*Ref(box.GetEntity().Find("Top")->GetComponent<PlacementBase>()));
        Settle();
        const auto holds = [&](ItemBase* item) { return std::ranges::count(box.GetAllConnectedItems(), item) > 0; };
        // Both must be on the box before it is packed, or the checks after packing would say
        // nothing about what packing removes.
        ASSERT_TRUE(holds(soda) && holds(cup));

        Drop(box, {x, -6});
        ASSERT_TRUE(box.IsInsideContainer());
        EXPECT_TRUE(holds(soda));
        // The soda sits in a slot made for it and stays in both rounds. The cup merely stands on
        // top, so it stays just when the box carries ActionBlockPacking, which makes the flag the
        // expected value.
        EXPECT_EQ(holds(cup), blocksPacking);
    }
}

}  // namespace
}  // namespace rozized
