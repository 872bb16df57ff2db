/*
 * Checks how named clips start, restart, complete and replace one another on a one-bone skeleton,
 * and how a follower trails that bone.
 */
#include "foundation/animation/animations_controller.h"

#include "foundation/animation/soft_bones_follower.h"
#include "support/engine_test.h"

namespace rozized {
namespace {

class AnimationsControllerTest : public engine::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Must be defined before the spawn, which loads the skeleton by name. Each clip turns the
        // lid through 90 degrees in one second.
        engine::Content::Define("skeletons/hatch.yaml", R"(
bones: {lid: {at: [3, 0]}}
clips: {open: {lid.rotate: {0: 0, 1: 90}}, shut: {lid.rotate: {0: 90, 1: 0}}}
)");
        hatch = &Spawn<AnimationsController>("{Puppet: hatch, AnimationsController: {}}");
    }

    engine::Ref<AnimationsController> hatch;
};

TEST_F(AnimationsControllerTest, AClipRestartsOnlyOnceItHasCompleted) {
    int completions = 0;
    hatch->SetAnimation("open").SetDuration(2).SetOnComplete(hatch, [&] { completions += 100; });
    RunFor(1.5f);
    // The clip is still running at 1.5 of 2 seconds, so it plays on and just its callback is
    // replaced. It completes 0.5 seconds later, giving 1 rather than 100 or 101.
    hatch->SetAnimation("open").SetOnComplete(hatch, [&] { ++completions; });
    RunFor(0.6f);
    EXPECT_EQ(completions, 1);
    hatch->SetAnimation("open");
    EXPECT_EQ(hatch->GetPuppet().Tracks().Current(0)->Time(), 0);
}

TEST_F(AnimationsControllerTest, AReplacedClipNeverCallsBackAndAnUnblendedOneShowsAtOnce) {
    // With 0.05 seconds left, the callback would fire during the run below if the replaced clip
    // were still alive.
    hatch->SetAnimation("open").SetStartTime(0.95f).SetOnComplete(hatch, [] { FAIL(); });
    hatch->SetAnimation("shut", 0, true);
    EXPECT_EQ(hatch->GetPuppet().GetFigure().FindBone("lid")->local.rotation, 90);
    RunFor(2);

    hatch->SetAnimation("fly");
    EXPECT_THAT(TakeErrors(), ::testing::ElementsAre(::testing::HasSubstr("Animation not found: fly")));
    // An unknown name logs an error and leaves the current clip in place.
    EXPECT_EQ(hatch->GetAnimationName(), "shut");
}

TEST_F(AnimationsControllerTest, ASoftFollowerDriftsAndAHardOneJumps) {
    auto& follower = Spawn<SoftBonesFollower>("SoftBonesFollower: {boneName: lid, softFollow: true}");
    follower.SetSkeletonRenderer(&hatch->GetPuppet());
    RunFrames();
    // One frame covers 0.8/60 of the distance of 3, about 0.04.
    EXPECT_NEAR(follower.Position().x, 3 * 0.8f / 60, 1e-4f);
    follower.SetSoftFollow(false);
    RunFrames();
    EXPECT_FLOAT_EQ(follower.Position().x, 3);
}

}  // namespace
}  // namespace rozized
