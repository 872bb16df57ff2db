/*
 * Runs a Timeline and a SplineMover for set times and compares positions with values worked out
 * from their keys and path.
 */
#include "platform/motion/spline_mover.h"
#include "platform/motion/timeline.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using MotionTest = EngineTest;

TEST_F(MotionTest, TimelinePlaysAtItsSpeedHoldsItsEndAndSeeksBack) {
    auto& timeline = Spawn<Timeline>(R"(
Timeline:
  tracks:
    - {target: Logo, property: Y, keys: [[0, 0], [3, 12]]}
    - {target: Logo, property: Active, keys: [[2, 1], [2.1, 0]]}
children: {Logo: {position: [5, 0]}})");
    const Entity& logo = *timeline.GetEntity().Find("Logo");
    timeline.Play(2);
    RunFor(0.75f);
    // 0.75 s at speed 2 is 1.5 on the timeline, half of the 3 that lead to 12.
    EXPECT_NEAR(logo.Position().y, 6, 0.3f);
    RunFor(1);
    EXPECT_EQ(logo.Position(), Vec3(5, 12, 0));
    EXPECT_FALSE(logo.IsActive());
    EXPECT_FALSE(timeline.IsPlaying());

    timeline.Seek(-1);
    RunFrames(5);
    EXPECT_EQ(logo.Position(), Vec3(5, 0, 0));
    EXPECT_TRUE(logo.IsActive());
}

TEST_F(MotionTest, MoverKeepsAnEvenPaceThereAndBackAndRestsAtItsOffset) {
    auto& mover = Spawn<SplineMover>(R"(
position: [10, 0]
SplineContainer: {splines: [[[0, 0], [1, 0], [1, 3]]]}
children: {Arrow: {SplineMover: {duration: 1, repetition: PingPong}}})");
    RunFrames(30);
    // The path is 1 + 3 = 4 long; half of it ends at (1, 1), plus the container's 10 in x.
    EXPECT_LT(glm::distance(Vec2(mover.Position()), Vec2(11, 1)), 0.1f);
    RunFrames(45);
    EXPECT_LT(glm::distance(Vec2(mover.Position()), Vec2(11, 2)), 0.1f);
    // On the way back at 3 of 4, which is 0.75, on top of one finished pass.
    EXPECT_NEAR(mover.NormalizedTime(), 1.75f, 0.02f);

    mover.SetStartOffset(0.125f);
    mover.Restart(false);
    RunFrames(5);
    // 0.125 of 4 is 0.5 along the first leg.
    EXPECT_LT(glm::distance(Vec2(mover.Position()), Vec2(10.5f, 0)), 0.001f);
}

}  // namespace
}  // namespace engine
