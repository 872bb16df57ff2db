#include "items/placement/placement_base.h"
#include "platform/render/sprite_renderer.h"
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

TEST_F(ObjectPlacements, ABinSwallowsExactlyWhatIsStillInIt) {
    auto& opening = Spawn<PlacementBase>("{extends: StaffBin, position: [0, -6]}");
    const Ref first = &Item({-4, -8}), second = &Item({4, -8}), rescued = &Item({8, -8});
    for (ItemDraggable* item : {first, second, rescued}) {
        item->StartInteractionFromOutside(opening);
        RunFrames(5);
    }
    Drop(*rescued, {12, -8});
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
    ASSERT_TRUE(rescued);
    EXPECT_EQ(rescued->GetEntity().LocalScale().x, 1);
}

TEST_F(ObjectPlacements, TheThirdTowelOfAPileMakesOneStack) {
    Shipped("I_2901_0_Towel", {0, -8});
    Drag(Shipped("I_2901_0_Towel", {6, -8}), {0, -7.3f});
    EXPECT_EQ(Scenes::FindAll<ItemDraggable>().size(), 2u);
    Drag(Shipped("I_2901_0_Towel", {6, -8}), {0, -7});
    ASSERT_EQ(Scenes::FindAll<ItemDraggable>().size(), 1u);
    EXPECT_EQ(Scenes::FindFirst<ItemDraggable>()->Name(), "I_2902_0_TowelStack");
}

TEST_F(ObjectPlacements, APetEatsItsFoodAndNothingElse) {
    Spawn("{name: I_1_0_Dog, extends: Pet, kind: dog, position: [0, -8]}");
    for (const char* name : {"I_6040_0_DogBiscuit", "I_6040_0_DogBiscuit", "I_2906_0_Weight"}) {
        const Ref offered = &Shipped(name, {8, -8});
        Drag(*offered, {0, -7});
        EXPECT_EQ(static_cast<bool>(offered), Contains(name, "Weight")) << name;
    }
}

}  // namespace
}  // namespace rozized
