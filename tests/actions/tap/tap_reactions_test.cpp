/*
 * Checks what items do when tapped: bounce, spray particles, play clips, open and close, hand out
 * what they hold, tickle an avatar and spawn new items. Some items are shipped ones, others are
 * built in the test. Input goes through the fixture's taps, presses and drags or straight to a
 * part's HandleClick, and time is then run on to a moment that tells two outcomes apart. The
 * avatar tests use their own fixture, which adds hands and animations.
 */
#include "actions/spawn/click_action_spawn.h"
#include "actions/tap/click_action_bounce.h"
#include "actions/tap/click_closable_container.h"
#include "platform/particles/particle_emitter.h"
#include "platform/skeleton/puppet.h"
#include "support/avatar_test.h"

namespace rozized {
namespace {

using namespace engine;

using TapReactionTest = ItemTest;

TEST_F(TapReactionTest, ABounceRestoresTheScaleOnlyWhenItsOwnIsCutShort) {
    ItemDraggable& item = Item({0, -8}, "scale: 2");
    auto& bounce = Part<ClickActionBounce>(item);
    // Four frames are too few for a bounce to end, so each further tap restarts one in progress.
    // The scale to return to must stay the 2 from before the first tap, not the swollen value
    // found at the restart.
    for (int tap = 0; tap < 3; ++tap) {
        bounce.HandleClick();
        RunFrames(4);
    }
    EXPECT_GT(item.GetEntity().LocalScale().x, 2);
    bounce.CancelClick();
    EXPECT_EQ(item.GetEntity().LocalScale().x, 2);

    // The scale is now changed with no bounce running. The cancel that follows must not write the
    // remembered 2 over it.
    item.SetScale({3, 3});
    bounce.CancelClick();
    // A move runs on the same entity during the bounce, which must still end at the scale of 3.
    Tween::MoveX(item.GetEntity(), 5, 1);
    bounce.HandleClick();
    Settle();
    EXPECT_EQ(item.GetEntity().LocalScale().x, 3);
}

TEST_F(TapReactionTest, ParticlesStopAtASecondTapOrAfterTheirTime) {
    const ItemDraggable& spray = Shipped("I_2024_0_CleaningSpray", {0, -8});
    const auto& mist = Part<ParticleEmitter>(spray);
    Tap(spray);
    RunFor(0.6f);
    Tap(spray);
    EXPECT_FALSE(mist.IsEmitting());

    // The timer of the first run must not cut this one short.
    Tap(spray);
    // The last two checks place the length of a run between 0.7 and 1.2 s. The first run began 0.6
    // s before this one, so its timer, if still alive, would fire within these 0.7 s.
    RunFor(0.7f);
    EXPECT_TRUE(mist.IsEmitting());
    RunFor(0.5f);
    EXPECT_FALSE(mist.IsEmitting());
}

TEST_F(TapReactionTest, ClipsTakeTurnsAndASwitchPlaysItsStartAndEnd) {
    const ItemDraggable& jack = Shipped("I_2020_0_JackInTheBox", {-6, -8});
    // The third tap expects the first clip again, so the turn wraps after two.
    for (const std::string clip : {"peep", "jump", "peep"}) {
        Tap(jack);
        EXPECT_EQ(Part<Puppet>(jack).ClipName(), clip);
    }

    const ItemDraggable& fan = Shipped("I_2021_0_DeskFan", {6, -8});
    for (const auto& [first, then] : {std::pair("speed_up", "spin"), std::pair("slow_down", "")}) {
        Tap(fan);
        // Read straight after the tap for the opening clip, then after Settle for what follows it.
        EXPECT_EQ(Part<Puppet>(fan).ClipName(), first);
        Settle();
        EXPECT_EQ(Part<Puppet>(fan).ClipName(), then);
    }
}

TEST_F(TapReactionTest, ALoadedLookIsShownAndSavedAsItWas) {
    ItemDraggable& laptop = Shipped("I_2018_0_StaffLaptop", {0, -8});
    auto& lid = Part<ClickClosableContainerBase>(laptop);
    ItemDraggable& cup = Item({8, -8});
    RunFrames();
    // The same drop is made before and after the load. Refused here and accepted there, it shows
    // that loading changes what the laptop takes in, not just its look.
    Drop(cup, {0, -7.4f});
    EXPECT_FALSE(cup.IsInsideContainer());

    lid.LoadComponentDataFromJSON(R"({"isOpen":false})");
    Drop(cup, {0, -7.4f});
    EXPECT_TRUE(cup.IsInsideContainer());
    lid.HandleClick();
    EXPECT_EQ(lid.GetComponentDataJSON(), R"({"isOpen":false})");
}

TEST_F(TapReactionTest, WhatGoesIntoALuckyDipComesOutOnlyAtATap) {
    const ItemBase& dip = Template<ItemBase>("StaffLuckyDip").Instantiate({.position = Vec3(0, -10, 0)});
    ItemDraggable& prize = Item({8, -8});
    Drag(prize, {0, -7});
    ASSERT_TRUE(prize.IsInsideContainer());
    // A press held for 0.4 s on the prize, 1.8 above its origin, must not drag it out of the dip.
    Press(Vec2(prize.Position()) + Vec2(0, 1.8f));
    RunFor(0.4f);
    EXPECT_FALSE(prize.IsDragging());
    Release();

    Tap(dip);
    Settle();
    // The dip stands at (0, -10), so the prize lands 3.2 to its left and 0.8 below. Once out, it
    // can be dragged again.
    EXPECT_TRUE(IsAt(prize, {-3.2f, -10.8f}));
    Drag(prize, {8, -8});
    EXPECT_TRUE(IsAt(prize, {8, -8}));
}

using AvatarTapReactionTest = AvatarTest;

TEST_F(AvatarTapReactionTest, TheChairTicklesWhoeverSitsInItUntilTheNextTap) {
    const ItemBase& chair = Template<ItemBase>("StaffMassageChair").Instantiate({.position = Vec3(10, -10, 0)});
    Drop(*avatar, {10, -7.5f});
    for (const bool laughs : {true, false}) {
        // Pressed 2.3 to the side, because the avatar was dropped over the chair's middle.
        Press(Vec2(chair.Position()) + Vec2(2.3f, 0.5f));
        Release();
        RunFor(0.6f);
        EXPECT_EQ(Animations().IsAnimationPlaying(AnimationName::EmotionLaugh), laughs);
    }
}

TEST_F(AvatarTapReactionTest, AGiverAtItsLimitTakesBackTheOldestItemThatNobodyHolds) {
    const ItemBase& crate = Furniture({-12, -10}, R"(
children:
  Far: {position: [-8, 0]}
  Tap:
    ClickActionSpawn:
      itemPrefabs: TestItem
      maxSpawnCount: 2
      spawnTargetInfo: {spawnAreaType: SpecificPos, spawnSpecificPos: Far})");
    const auto& spawner = Part<ClickActionSpawn>(crate);
    const auto tapAndTakeNewest = [&] {
        Tap(crate);
        Settle();
        return spawner.SpawnedItems().back();
    };
    // A Ref tests false once its item is gone, which is how the checks below tell who was taken
    // back.
    const Ref<ItemDraggable> held = tapAndTakeNewest();
    Hands().AddItemToHand(*held, AnimatedBodyPart::RightArm);
    const Ref<ItemDraggable> loose = tapAndTakeNewest();

    // The limit of 2 is reached here. The oldest item is in a hand and is passed over, so the
    // loose one goes.
    const Ref<ItemDraggable> newest = tapAndTakeNewest();
    EXPECT_TRUE(held && newest);
    EXPECT_FALSE(loose);
    EXPECT_THAT(spawner.SpawnedItems(), testing::ElementsAre(held, newest));

    // Once nothing may be taken back, the giver goes over its limit.
    Hands().AddItemToHand(*newest, AnimatedBodyPart::LeftArm);
    tapAndTakeNewest();
    EXPECT_TRUE(held && newest);
    EXPECT_THAT(spawner.SpawnedItems(), testing::SizeIs(3));
}

}  // namespace
}  // namespace rozized
