/*
 * Exercises the hair robot by way of its screen and its hands, and the barber pole beside it.
 * Hairstyles are unlocked through the display, which also saves them and scrolls between them,
 * while the robot's state and input lock tell whether it is idle, in use or busy. Items reach the
 * hands by the ordinary placement, so the learning test depends on the moment each of them lands.
 */
#include "stations/styling/robot_controller.h"

#include "actions/tap/click_action_state_changer.h"
#include "items/interactions/interactions_controller.h"
#include "platform/render/sprite_renderer.h"
#include "stations/styling/robot_hand.h"
#include "support/item_test.h"

namespace rozized {
namespace {

using namespace engine;

class RobotTest : public ItemTest {
protected:
    void SetUp() override {
        ItemTest::SetUp();
        robot = &Template<DidiZazodeRobotController>("StudioHairRobot").Instantiate({.position = Vec3(0, kGround, 0)});
        RunFrames(2);
    }
    RudoRobotDisplayController& Screen() const { return robot->Display(); }

    DidiZazodeRobotController* robot = nullptr;
};

TEST_F(RobotTest, ACardUnlocksItsHairstyleOnceAndOnlyThatIsSaved) {
    using Names = std::vector<std::string>;
    EXPECT_EQ(Screen().UnlockedNames(), (Names{"bald", "style_pageboy", "style_mermaid", "style_sporty"}));
    EXPECT_EQ(Screen().CurrentHairstyleName(), "style_pageboy") << "three slots: the middle one is the second";

    // The second call must change nothing: the list grows from 4 names to 5, not 6, and the saved
    // list holds the name once. The four built-in styles stay out of the saved data.
    Screen().UnlockHairstyle("style_cloud");
    Screen().UnlockHairstyle("style_cloud");
    EXPECT_EQ(Screen().UnlockedNames().size(), 5u);
    EXPECT_EQ(Screen().IsModified(), ComponentState::Modified);
    const std::string saved = Screen().GetComponentDataJSON();
    EXPECT_EQ(saved, R"({"<UnlockedHairstyles>k__BackingField":{"list":["style_cloud"]}})");

    Screen().UnlockHairstyle("style_nothing");
    // TakeErrors also clears the expected error, which would otherwise fail the test when the
    // fixture is destroyed.
    EXPECT_THAT(TakeErrors(),
                testing::ElementsAre(testing::HasSubstr("'style_nothing' not found in lockedHairstyles")));

    auto& later =
        Template<DidiZazodeRobotController>("StudioHairRobot").Instantiate({.position = Vec3(12, kGround, 0)});
    // Loading adds to the built-in styles in the saved order and skips what is already there:
    // style_pageboy is dropped as a duplicate, so 4 + 3 names give 6. It does not count as a
    // change, so the state stays Unmodified.
    later.Display().LoadComponentDataFromJSON(
        R"({"<UnlockedHairstyles>k__BackingField":{"list":["style_space_buns","style_pageboy","style_cloud"]}})");
    EXPECT_EQ(later.Display().UnlockedNames(),
              (Names{"bald", "style_pageboy", "style_mermaid", "style_sporty", "style_space_buns", "style_cloud"}));
    EXPECT_EQ(later.Display().IsModified(), ComponentState::Unmodified);
}

TEST_F(RobotTest, ScrollingToALearnedHairstyleTakesTheShorterWay) {
    // The ring: bald, pageboy (in the middle), mermaid, sporty, cloud. Cloud is two back or three ahead.
    Screen().UnlockHairstyle("style_cloud");
    Screen().ScrollToHairstyle("style_cloud");
    RunFor(2);
    EXPECT_EQ(Screen().CurrentHairstyleName(), "style_cloud");
    EXPECT_FALSE(Screen().IsAnimating());
    // Bald is one back.
    Screen().ScrollToHairstyle("bald");
    // Six frames in, the scroll must still be under way; the 2 seconds after that let it come to
    // rest.
    RunFor(0.1f);
    EXPECT_TRUE(Screen().IsAnimating());
    RunFor(2);
    EXPECT_EQ(Screen().CurrentHairstyleName(), "bald");
}

TEST_F(RobotTest, ATapOnTheDarkScreenOnlyWakesItAndAnEmptyChairGetsARefusal) {
    EXPECT_EQ(robot->CurrentRudoRobotState(), RudoRobotState::Idle);
    Screen().ExecuteActionFromOutside();
    EXPECT_EQ(robot->CurrentRudoRobotState(), RudoRobotState::Interfacing);
    EXPECT_TRUE(Screen().ScreenEnabled());

    // The screen is lit now, so this tap is a real request. With nobody in the chair the robot
    // locks its input for the refusal, then goes back to idle and switches the screen off.
    Screen().ExecuteActionFromOutside();
    EXPECT_TRUE(robot->IsInputLocked()) << "it shakes its head";
    RunFor(3);
    EXPECT_FALSE(robot->IsInputLocked());
    EXPECT_EQ(robot->CurrentRudoRobotState(), RudoRobotState::Idle);
    EXPECT_FALSE(Screen().ScreenEnabled());
}

TEST_F(RobotTest, AnItemThatArrivesWhileItLearnsIsLetFallAndTheLearningGoesOn) {
    const Vec2 left = robot->GetEntity().Find("LeftHand/Grip")->Position();
    const Vec2 right = robot->GetEntity().Find("RightHand/Grip")->Position();
    ItemDraggable& card = Shipped("I_5026_0_CardBuns", left + Vec2(-1, 0));
    ItemDraggable& spray = Shipped("I_5001_0_SprayPink", right + Vec2(16, 0));
    // One frame lets both new items start up before they are sent to the hands.
    RunFrames();
    // Both are taken while the robot is free; the spray has far to glide and lands while it learns from the card.
    card.FindPlacementAtTargetPos(card.Position(), left);
    spray.FindPlacementAtTargetPos(spray.Position(), right);
    ASSERT_TRUE(spray.GetInteractionsController().IsItemBeingPlaced());
    bool landedWhileBusy = false;
    for (int frame = 0; frame < 600 && spray.GetInteractionsController().IsItemBeingPlaced(); ++frame) {
        RunFrames();
        // Overwritten in each frame, so what remains is the lock's state in the frame in which the
        // spray's placement ended. The limit of 600 frames, 10 seconds, keeps a spray that never
        // lands from hanging the test.
        landedWhileBusy = robot->IsInputLocked();
    }
    ASSERT_TRUE(landedWhileBusy) << "the spray must land during the learning";

    RunFor(6);
    EXPECT_EQ(Screen().UnlockedNames().back(), "style_space_buns") << "the card was read to the end";
    EXPECT_EQ(robot->CurrentRudoRobotState(), RudoRobotState::Interfacing);
    EXPECT_FALSE(robot->IsInputLocked());
    // The hand must have let go of the spray altogether; a reference left behind would keep it
    // occupied.
    EXPECT_EQ(robot->GetEntity().Find("RightHand")->GetComponent<RudoRobotHand>()->GetCurrentItem(), nullptr);
    EXPECT_LT(spray.Position().y, right.y) << "it fell below the hand";
}

TEST_F(RobotTest, TheBarberPoleScrollsWithoutASeamWhileItsSwitchIsOn) {
    Entity& pole = Template<>("StudioBarberPole").Instantiate({.position = Vec3(-12, kGround, 0)});
    RunFrames();
    auto& spin = *pole.GetComponent<BarberPoleController>();
    auto& lower = *pole.Find("Stripes/Lower");
    auto& upper = *pole.Find("Stripes/Upper");
    const float gap = upper.LocalPosition().y - lower.LocalPosition().y;
    EXPECT_FALSE(spin.IsSpinning()) << "it starts still";

    pole.Find("Tap")->GetComponent<ClickActionStateChanger>()->SetClickState(1, true);
    const float before = lower.LocalPosition().y;
    RunFor(1);
    EXPECT_LT(lower.LocalPosition().y, before);
    RunFor(10);
    // The absolute value is needed because the two stripes change places: after an odd number of
    // jumps Lower is above Upper and the plain difference is negative.
    const float spread = std::abs(upper.LocalPosition().y - lower.LocalPosition().y);
    EXPECT_NEAR(spread, gap, 0.05f) << "the copies leapfrog, one stripe's height apart";

    pole.Find("Tap")->GetComponent<ClickActionStateChanger>()->SetClickState(0, true);
    const float stopped = lower.LocalPosition().y;
    RunFor(1);
    // Compared exactly, since a pole that is switched off must not move at all.
    EXPECT_EQ(lower.LocalPosition().y, stopped);
}

}  // namespace
}  // namespace rozized
