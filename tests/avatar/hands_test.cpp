/*
 * Puts items into an avatar's hands, by dragging or directly, and checks what the hands, the
 * animations and the items do next. An item dropped beside a hand is taken by it, food at the
 * mouth is eaten, and an animation may move or hide what is held. Where an item may be destroyed,
 * the test holds it in an engine::Ref, which then turns false. The last tests cover animations
 * that come from worn pieces and from pairs of held items.
 */
#include "avatar/body/flip_on_drag_controller.h"
#include "avatar/hands/hand_placement.h"
#include "avatar/picker/categories_controller.h"
#include "avatar/saving/savable_avatar.h"
#include "dressup/catalogue/dress_up_item_data.h"
#include "dressup/catalogue/item_base_so.h"
#include "items/saving/item_records.h"
#include "items/saving/savable_items_manager.h"
#include "platform/skeleton/puppet.h"
#include "save/store/data_manager.h"
#include "support/avatar_test.h"

namespace rozized {
namespace {

using enum AnimatedBodyPart;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

class HandsTest : public AvatarTest {
protected:
    engine::Vec2 HandAt(AnimatedBodyPart hand) const { return Hands().Hand(hand).handContainer->Position(); }
    // Drops the item one unit below the hand and one to its outer side, which is left for the left
    // hand and right for the right one. It does not check that the hand took the item.
    void Give(ItemDraggable& item, AnimatedBodyPart hand) {
        Drag(item, HandAt(hand) + engine::Vec2(hand == LeftArm ? -1 : 1, -1));
    }
    static constexpr engine::Vec2 kAtMouth = kHome + engine::Vec2(0.1f, 4.4f);
};

TEST_F(HandsTest, AnEmptyHandReachesForWhatComesNearAndGoesBack) {
    const engine::Vec2 rest = HandAt(RightArm);
    ItemDraggable& item = ItemWith("");
    Carry(item, kHome + engine::Vec2(4.5f, 3.5f));
    RunFor(0.6f);
    EXPECT_GT(HandAt(RightArm).x, rest.x + 0.9f);
    MoveTo({15, 0});
    Settle();
    EXPECT_LT(glm::distance(HandAt(RightArm), rest), 0.15f);
}

TEST_F(HandsTest, AHandThatStopsReachingLetsGoOfItsHandPose) {
    const engine::Rig& rig = Animations().GetPuppet().GetRig();
    // The first drag clip of the rig serves as the hand pose. It is put on the track directly, and
    // has to be gone as soon as the item is out of reach.
    const auto pose =
        std::ranges::find_if(rig.Clips(), [](const auto& clip) { return clip.first.starts_with("drag/"); });
    ASSERT_NE(pose, rig.Clips().end());
    ItemDraggable& item = ItemWith("");
    Carry(item, kHome + engine::Vec2(4.5f, 3.5f));
    RunFor(0.3f);
    Animations().GetPuppet().Tracks().Set(TrackIndex(TrackName::OverrideHandAnimations), pose->first, true);
    MoveTo({15, 0});
    RunFrames();
    EXPECT_EQ(Animations().ClipOn(TrackName::OverrideHandAnimations), "");
}

TEST_F(HandsTest, FoodOnTheMouthIsEatenAndOtherThingsAreNot) {
    const engine::Ref apple = &ItemWith("SmallFoodAnimations");
    const engine::Ref toy = &Item({-10, -9}, "ItemDraggable: {animationSets: ToyAnimations}");
    Give(*toy, LeftArm);
    ASSERT_EQ(Hands().GetItemFromHand(LeftArm), toy);
    Drag(*apple, kAtMouth);
    RunFor(2);
    // Eating has destroyed the apple. The toy still exists but is no longer in the hand, and the
    // avatar is back at its idle clip.
    EXPECT_FALSE(apple);
    ASSERT_TRUE(toy);
    EXPECT_FALSE(toy->IsInsideContainer());
    EXPECT_THAT(Active(), IsEmpty());
    EXPECT_EQ(Animations().ClipOn(TrackName::Idle), "idle/stand_full");
}

TEST_F(HandsTest, TheFoodOutOfAPacketIsTheItemOfThePicker) {
    const engine::Ref packet = &Shipped("I_2011_0_SweetPacket", {10, -9});
    Carry(*packet, kAtMouth);
    Release();
    // Stops at the first active animation, so the checks see it as it begins. The limit of 60
    // frames turns a missing animation into a failure below instead of an endless loop.
    for (int frame = 0; frame < 60 && Active().empty(); ++frame) RunFrames();
    ASSERT_THAT(Active(), ElementsAre("ItemEatUnpack"));
    // The item being eaten is not the packet but another one, and the picker must point at that
    // same item.
    const ItemBase* eaten = Definition("ItemEatUnpack").GetItemBase(Animations().AvatarId());
    ASSERT_TRUE(eaten);
    EXPECT_NE(eaten, packet.Get());
    EXPECT_EQ(Part<picker::CategoriesController>(*avatar).GetItemDraggable(), eaten);
}

TEST_F(HandsTest, AMealThatIsPassedToTheOtherHandIsNotOwedByTheNext) {
    const engine::Ref cake = &ItemWith("TwoHandedAnimations, BigFoodAnimations");
    // The cake goes straight into the left hand, never to the mouth, and is still eaten within 4
    // seconds. The apple given to that hand afterwards must simply be held, so nothing of the
    // first meal may remain pending.
    Hands().LeftHand().handPlacement->SetItemPos(*cake);
    RunFor(4);
    EXPECT_FALSE(cake);

    const engine::Ref apple = &ItemWith("SmallFoodAnimations");
    Give(*apple, LeftArm);
    RunFor(3);
    EXPECT_EQ(Hands().GetItemFromHand(LeftArm), apple.Get());
    EXPECT_TRUE(apple);
}

TEST_F(HandsTest, AnAnimationTakesItsItemToItsOwnHandAndStopsWhenThatIsTakenAway) {
    ItemDraggable& flag = ItemWith("FlagAnimations");
    Give(flag, LeftArm);
    Play("WavingFlag");
    // The flag was given to the left hand; starting the animation moves it to the right one at
    // once, before another frame runs.
    EXPECT_EQ(Hands().GetItemFromHand(RightArm), &flag);
    RunFor(0.5f);
    // Freezes the puppet, so that the flag stays under the point that is worked out for the press.
    Animations().GetPuppet().timeScale = 0;
    Press(flag.GetEntity().TransformPoint({0, 1, 0}));
    MoveTo({15, 0});
    RunFor(0.3f);
    EXPECT_THAT(Hands().GetHeldItems(), IsEmpty());
    EXPECT_THAT(Active(), IsEmpty());
}

TEST_F(HandsTest, AThrowGoesTheWayTheAvatarFaces) {
    for (const float facing : {1.0f, -1.0f}) {
        Part<FlipOnDragController>(*avatar).SetToDefaultOrientation(facing > 0);
        ItemDraggable& ball = ItemWith("BallAnimations");
        Hands().AddItemToHand(ball, RightArm);
        Play("ItemThrow");
        RunFor(3);
        // Multiplying by the facing mirrors the result: a ball that lands at -18 on the left
        // counts as 18, so one range serves both directions.
        EXPECT_THAT(ball.Position().x * facing, ::testing::AllOf(::testing::Gt(15), ::testing::Lt(23)));
        EXPECT_FALSE(Hands().HasItem());
    }
}

TEST_F(HandsTest, AHeldItemThatFacesItsAvatarTurnsWithItAndKeepsToTheGrip) {
    ItemDraggable& wand = Shipped("I_8056_0_Bubbles", {10, -9});
    Hands().AddItemToHand(wand, RightArm);
    RunFor(1);
    HandPlacement& hand = *Hands().RightHand().handPlacement;
    for (const bool right : {false, true}) {
        Part<FlipOnDragController>(*avatar).SetToDefaultOrientation(right);
        // Pushes the wand off its grip; the frames that follow must put it back. The expected
        // offset is read after the turn, so it is the one for the new facing.
        wand.GetEntity().SetLocalPosition({5, 5, 0});
        RunFrames();
        EXPECT_EQ(wand.GetEntity().LocalScale().x > 0, right);
        const engine::Vec2 grip = hand.GetItemOffset(wand, wand.handPlacementPivot);
        EXPECT_LT(glm::distance(engine::Vec2(wand.GetEntity().LocalPosition()), grip), 0.01f);
    }
}

TEST_F(HandsTest, ASpotWithADirectionTurnsTheAvatarThatArrives) {
    for (const bool flipped : {true, false}) {
        // The avatar is dragged the other way, which would turn it the other way.
        const engine::Vec2 at(flipped ? 12 : -12, -9);
        // Doubled braces come out of the format as single ones. The one real placeholder is
        // isFlipped, which receives true or false.
        Furniture(at, fmt::format("children: {{Seat: {{extends: Receiver, position: [0, 0.9], BoxCollider: [-2.5, -2, "
                                  "2.5, 3], OverlapInteraction: {{priority: 1}}, PlacementSpecificSpotWithDirection: "
                                  "{{allowAddAvatar: true, blockNonAvatar: true, isFlipped: {}}}, ItemsContainer: }}}}",
                                  flipped));
        Drag(*avatar, at + engine::Vec2(0, 1));
        Settle();
        ASSERT_TRUE(avatar->IsInsideContainer());
        EXPECT_EQ(Part<FlipOnDragController>(*avatar).IsFlipped(), flipped);
    }
}

TEST_F(HandsTest, APetStaysThroughDragsFromFloorAndSeatAndGoesForADance) {
    Furniture({-12, -9}, "children: {Seat: {extends: Seat, position: [0, 2]}}");
    ItemDraggable& cat = ItemWith("PetAnimations", "ItemType: Pet");
    Give(cat, LeftArm);
    // Given to the left hand, the pet ends up in the right one, and the left hand then refuses
    // other items.
    ASSERT_EQ(Hands().GetItemFromHand(RightArm), &cat);
    EXPECT_FALSE(Hands().LeftHand().handPlacement->CanInteractWith(ItemWith("")));

    Play("PetPetting");
    // The second call switches the petting off again, which leaves the plain hold.
    Play("PetPetting");
    EXPECT_THAT(Active(), ElementsAre("PetHold"));
    for (const engine::Vec2& to : {engine::Vec2(-12, -6.8f), engine::Vec2(0, 0)}) {
        // On its body, clear of the pet in its hand.
        Press(engine::Vec2(avatar->Position()) + engine::Vec2(0, 3));
        // The press was 3 above the avatar's position, so the target is raised by 3 too and the
        // position itself arrives at the target. The first round goes from floor to seat, the
        // second away from the seat.
        MoveTo(to + engine::Vec2(0, 3));
        RunFor(0.5f);
        Release();
        Settle();
        EXPECT_NEAR(avatar->Position().x, to.x, 1);
        EXPECT_TRUE(Animations().IsAnimationPlaying(AnimationName::PetHold));
    }
    Play("Dance01");
    Settle();
    EXPECT_FALSE(Hands().HasPet());
    EXPECT_THAT(Active(), ElementsAre("Dance01"));
}

TEST_F(HandsTest, PropsAreGoneBeforeAnySaveAndTheOwnItemIsBack) {
    ItemDraggable& own = ItemWith("");
    Hands().AddItemToHand(own, LeftArm);
    Hands().AddItemToHand(ItemWith("JugglingAnimations"), RightArm);
    Play("Juggling");
    RunFor(0.5f);
    ASSERT_EQ(Hands().GetHeldItems().size(), 3u);
    EXPECT_FALSE(own.GetEntity().IsActive());
    // Raising the signal is enough, without an actual save: the count falls from three to two and
    // the hidden item is active again.
    SavableItemsManager::BeforeEverySave.Raise();
    EXPECT_EQ(Hands().GetHeldItems().size(), 2u);
    EXPECT_TRUE(own.GetEntity().IsActive());
}

TEST_F(HandsTest, AStylingItemBlocksTheHandsOnlyWhileItIsWorn) {
    auto& outfit = Part<AttachmentsHandler>(*avatar);
    // Ties the animations to the top that the avatar already wears. The test never takes this
    // entry back, so it is the removal of the top that frees the hands.
    Hands().AddStylingItemData(outfit.GetDressUpItem(Category::Top)->ItemID(), {&Definition("Binoculars")});
    outfit.RefreshSkeleton();
    EXPECT_TRUE(Animations().AvatarHandsAreBlocked());
    outfit.RemoveCurrentItem(Category::Top);
    outfit.RefreshSkeleton();
    EXPECT_FALSE(Animations().AvatarHandsAreBlocked());
}

TEST_F(HandsTest, AWornPieceThatIsAnItemOfItsOwnOffersItsAnimationsOnceTheAvatarIsLoaded) {
    const DressUpItemData snorkel(*engine::Assets::Get<ItemBaseSO>("mask_snorkel").Copy());
    // Saved under the same id that the record carries below. This has to come before OnLoaded,
    // which puts the piece on the avatar.
    DataManagerBase::SaveData(snorkel.ItemID(), snorkel, "Avatar_Diver", true);
    ASSERT_FALSE(Hands().HasStylingItemAnimations());
    SavableItemData record;
    record.id = "Avatar_Diver";
    Part<SavableAvatar>(*avatar).OnLoaded(record);
    EXPECT_TRUE(Part<AttachmentsHandler>(*avatar).IsItemSelected(snorkel.ItemID()));
    EXPECT_THAT(Hands().GetStylingItemsAnimations(), Not(IsEmpty()));
}

TEST_F(HandsTest, ConditionsLookAtBothHands) {
    const struct {
        const char* current;
        const char* other;
        AnimationName animation;
        bool offered;
    } cases[] = {
        {"ToothpasteAnimations", "ToothbrushAnimations", AnimationName::ItemToothpaste, true},
        {"ToothpasteAnimations", "ToyAnimations", AnimationName::ItemToothpaste, false},
        {"FlaskAnimations", "FlaskAnimations", AnimationName::PouringFlask, true},
        {"FlaskAnimations", "ToyAnimations", AnimationName::PouringFlask, false},
        {"PaperAnimations", "ToyAnimations", AnimationName::CutoutStar, false},
        {"DrinkAnimations", "", AnimationName::ItemDrinkingFull, true},
        {"DrinkAnimations", "", AnimationName::ItemDrinkingEmpty, false},
    };
    // The first name goes to the right hand and the second to the left; an empty one gives a plain
    // item. A flask, for instance, offers pouring beside a second flask but not beside a toy. Both
    // hands are emptied after each case, so no earlier item takes part in the next.
    for (const auto& [current, other, animation, offered] : cases) {
        Hands().AddItemToHand(ItemWith(current), RightArm);
        Hands().AddItemToHand(ItemWith(other), LeftArm);
        EXPECT_EQ(Hands().IsAnimationAvailable(animation), offered) << current << " with " << other;
        Hands().RemoveAllHeldItems();
    }
}

}  // namespace
}  // namespace rozized
