/*
 * Drives moving objects by frames or seconds and compares where they end up: a bird sent between
 * markers by clicks, clouds that drift within limits, followers of a leader and an object on a
 * circle. Expected positions follow from the numbers in the YAML, so both must change together.
 */
#include "items/model/click_handler.h"
#include "support/engine_test.h"

namespace rozized {
namespace {

using engine::Entity;
using MotionTest = engine::EngineTest;

TEST_F(MotionTest, TapsSendAnObjectRoundItsMarkersAndAreIgnoredOnTheWay) {
    Entity& toy = Spawn(R"(
BoxCollider: [-1, -1, 1, 1]
ClickPointerEvents:
ClickHandler:
MovePositionEffect: {objectToMove: Bird, movePositions: [A, B, C], animating: true, moveDuration: 0.2}
children: {Bird: {position: [0, 0]}, A: {position: [0, 0]}, B: {position: [1, 0]}, C: {position: [2, 0]}})");
    RunFrames();
    for (float x : {1, 2, 0}) {
        toy.GetComponent<ClickHandler>()->OnClick.Raise();
        // The second click falls during the 0.2 s move. Were it counted, the bird would skip a
        // marker; instead x goes to 1, 2 and back round to 0.
        toy.GetComponent<ClickHandler>()->OnClick.Raise();
        RunFor(0.3f);
        EXPECT_EQ(toy.Find("Bird")->Position().x, x);
    }
}

TEST_F(MotionTest, FloatingThingsMoveWithinTheirLimits) {
    for (const char* effect : {"FloatingEffect", "FloatingEffectPerlin"}) {
        Entity& cloud =
            Spawn(fmt::format("position: [10, 0, 3]\n{}: {{frequency: 5, useYClamp: true, yClamp: [0, 0.3]}}", effect));
        engine::Rect reached{cloud.Position(), cloud.Position()};
        for (int frame = 0; frame < 600; ++frame) {
            RunFrames();
            reached = reached.Including({cloud.Position(), cloud.Position()});
        }
        EXPECT_GT(reached.Size().x, 0.2f) << effect;
        // Adding the reached area to the limits leaves them unchanged only if it lies wholly
        // inside them.
        EXPECT_EQ(reached.Including({{9, 0}, {11, 0.3f}}), (engine::Rect{{9, 0}, {11, 0.3f}})) << effect;
        EXPECT_EQ(cloud.Position().z, 3);
    }
}

TEST_F(MotionTest, FollowersTakeOnlyTheirShareOfAMove) {
    Entity& scene = Spawn(R"(
children:
  Leader: {RotateAroundSelfEffect: {rotateOnStart: true, speed: 90}, children: {Cabin: {NoRotationApplier: }}}
  Hills: {ParallaxLayer: {multiplier: 0.5, optionalFollowTransform: Leader}}
  Shadow: {TransformFollower: {target: Leader, updateY: true}})");
    RunFrames();
    scene.Find("Leader")->SetPosition({8, 6, 0});
    RunFor(1);
    // The leader moved by (8, 6). The hills take half of x and none of y, the shadow y alone.
    EXPECT_EQ(scene.Find("Hills")->Position(), engine::Vec3(4, 0, 0));
    EXPECT_EQ(scene.Find("Shadow")->Position(), engine::Vec3(0, 6, 0));
    EXPECT_NEAR(scene.Find("Leader")->EulerAngles().z, 90, 4);
    // The cabin hangs under the turning leader, so it must undo that turn; DeltaAngle makes 359.99
    // count as close to 0.
    EXPECT_NEAR(engine::DeltaAngle(scene.Find("Leader/Cabin")->EulerAngles().z, 0), 0, 0.01f);
}

TEST_F(MotionTest, ACirclingThingKeepsItsDistanceFromWhereItWasPut) {
    Entity& bee = Spawn("{position: [4, 1], CircleMovement: {radius: 2, speed: 3.14159}}");
    RunFrames();
    const engine::Vec3 centre(4, 1, 0), first = bee.Position();
    RunFor(1);
    EXPECT_NEAR(glm::distance(bee.Position(), centre), 2, 0.001f);
    // At about pi radians a second, one second is half a turn, which puts the bee a diameter of 4
    // from where it began.
    EXPECT_NEAR(glm::distance(bee.Position(), first), 4, 0.05f);
}

}  // namespace
}  // namespace rozized
