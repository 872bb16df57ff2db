/*
 * Runs a small puppet from YAML held in the code and checks how clips on its tracks pose bones,
 * raise events and choose attachments. SetUp defines the rig and clips before it spawns the puppet
 * that needs them, then adds listeners that write what happens to heard. Tests start clips on
 * Tracks, step time with Advance, often through ArmAfter or HeardAfter, and compare the pose or
 * the order of what was heard. Others let whole frames run, to cover limbs, anchors and
 * destruction.
 */
#include "platform/skeleton/bone_anchor.h"
#include "platform/skeleton/bone_handle.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class SkeletonTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // With a mix of 0 one clip replaces another at once; a test that wants a fade sets
        // mixDuration. The arm's rotation of 10 is the base to which clip values are added.
        Content::Define("skeletons/crane/bones.yaml", R"(
mix: 0
bones:
  arm: {at: [0, 1], rotation: 10}
  forearm: {parent: arm, at: [1, 0]}
  claw: {parent: forearm, at: [1, 0]}
slots:
  claw: {show: open}
skins:
  default: {claw: {open: ~, shut: ~}}
  gold: {claw: {shut: {color: "#FFFF00"}}}
)");
        // lift ends at 1, its last key. drop takes over its keys but empties the events, so it
        // raises none.
        Content::Define("skeletons/crane/clips.yaml", R"(
clips:
  lift: {ease: Linear, arm.rotate: {0: 0, 1: 80}, events: {0: begin, 0.5: half, 1: top}}
  drop: {like: lift, events: {}}
  hold: {length: 1, arm.rotate: -30, claw.show: {0.5: shut}}
  slide: {forearm.move: {0: [0, 0], 1: [2, 0, Step]}}
)");
        puppet = &Spawn<Puppet>("{Puppet: crane, children: {Grip: {BoneHandle: claw}, Load: {BoneAnchor: claw}}}");
        const auto note = [this](Event<Playback&>& event, std::string what) {
            event.Add(puppet, [this, what](Playback& run) { heard.push_back(what + " " + run.Name()); });
        };
        note(Tracks().OnStart, "start");
        note(Tracks().OnComplete, "complete");
        note(Tracks().OnInterrupt, "interrupt");
        note(Tracks().OnEnd, "end");
        Tracks().OnEvent.Add(puppet, [this](Playback&, const ClipEvent& event) { heard.push_back(event.name); });
    }

    TrackPlayer& Tracks() { return puppet->Tracks(); }
    Bone& BoneNamed(std::string_view name) { return *puppet->GetFigure().FindBone(name); }
    // Advances first and then reads; 0 seconds applies the pose without moving time.
    float ArmAfter(float seconds) {
        puppet->Advance(seconds);
        return BoneNamed("arm").local.rotation;
    }
    std::vector<std::string> HeardAfter(float seconds) {
        puppet->Advance(seconds);
        return std::exchange(heard, {});
    }

    Ref<Puppet> puppet;
    std::vector<std::string> heard;
};

TEST_F(SkeletonTest, HigherTracksOverrideByTheirAlphaAndFadeBackOut) {
    Tracks().Set(0, "lift");
    EXPECT_FLOAT_EQ(ArmAfter(0.5f), 50);
    const PlaybackPtr hold = Tracks().Set(20, "hold");
    EXPECT_FLOAT_EQ(ArmAfter(0), -20);
    hold->alpha = 0.5f;
    // lift has stopped at its last key, 10 + 80 = 90, and hold gives 10 - 30 = -20; half of each
    // is 35.
    EXPECT_FLOAT_EQ(ArmAfter(5), 35);

    Tracks().SetEmpty(20, 1);
    // Half the fade leaves an alpha of 0.5 * 0.5 = 0.25, and 90 - 0.25 * 110 = 62.5.
    EXPECT_FLOAT_EQ(ArmAfter(0.5f), 62.5f);
    EXPECT_FLOAT_EQ(ArmAfter(0.5f), 90);
    EXPECT_EQ(Tracks().Current(20), nullptr);
    EXPECT_EQ(Tracks().Current(0)->Name(), "lift") << "a finished one-shot stays";
}

TEST_F(SkeletonTest, AStepKeyJumps) {
    Tracks().Set(0, "slide");
    puppet->Advance(0.99f);
    // Step acts on the stretch that leads up to its key: the offset stays 0 until time 1, giving 1
    // + 0, and then jumps to 1 + 2.
    EXPECT_EQ(BoneNamed("forearm").local.position, Vec2(1, 0));
    puppet->Advance(0.02f);
    EXPECT_EQ(BoneNamed("forearm").local.position, Vec2(3, 0));
}

TEST_F(SkeletonTest, ALoopFiresEveryTurnAndHandsOverAtTheEndOfTheCurrentOne) {
    const PlaybackPtr lift = Tracks().Set(0, "lift", true);
    EXPECT_THAT(HeardAfter(2.25f), ElementsAre("start lift", "begin", "half", "top", "complete lift", "begin", "half",
                                               "top", "complete lift", "begin"));
    // Queued when the third turn is at 0.25, so it waits for that turn to end at 3.
    const PlaybackPtr hold = Tracks().Add(0, "hold");
    EXPECT_THAT(HeardAfter(0.5f), ElementsAre("half"));
    EXPECT_THAT(HeardAfter(0.5f), ElementsAre("top", "complete lift", "interrupt lift", "start hold", "end lift"));
    // The last advance reached 3.25, and the 0.25 past the end of the turn carries over into hold.
    EXPECT_FLOAT_EQ(hold->Time(), 0.25f);
    EXPECT_EQ(lift->Next(), hold);
}

TEST_F(SkeletonTest, APuppetThatGoesWhileOneClipFadesIntoTheNextLeavesNeitherBehind) {
    // Weak pointers, so that the test itself keeps neither playback alive.
    const std::weak_ptr<Playback> lift = Tracks().Set(0, "lift");
    const std::weak_ptr<Playback> hold = Tracks().Add(0, "hold");
    hold.lock()->mixDuration = 1;
    // hold takes over at 1, so both clips are in use here, a quarter of the way through the fade.
    puppet->Advance(1.25f);
    ASSERT_EQ(Tracks().Current(0), hold.lock());
    DestroyNow(puppet->GetEntity());
    RunFor(0.1f);
    EXPECT_TRUE(lift.expired());
    EXPECT_TRUE(hold.expired());
}

TEST_F(SkeletonTest, SettingDropsTheQueueAndAnEmptyClipCompletes) {
    Tracks().Set(0, "drop");
    Tracks().Add(0, "hold");
    Tracks().SetEmpty(0, 0);
    // hold is not heard at all, since it was still queued when SetEmpty dropped the queue.
    EXPECT_THAT(HeardAfter(0), ElementsAre("start drop", "interrupt drop", "start (empty)", "complete (empty)",
                                           "end drop", "end (empty)"));
    EXPECT_TRUE(HeardAfter(5).empty());
}

TEST_F(SkeletonTest, AListenerMayReplaceTheClipAndForceAnUpdate) {
    Tracks().Set(0, "lift")->OnEvent.Add(puppet, [&](Playback&, const ClipEvent& event) {
        if (event.name != "top") return;
        Tracks().Set(0, "hold");
        // This Advance runs inside the one that raised the event, and it must already show hold.
        EXPECT_FLOAT_EQ(ArmAfter(0), -20);
    });
    // There is no "complete lift", because the clip is replaced at its last event, before it
    // completes.
    EXPECT_THAT(HeardAfter(1),
                ElementsAre("start lift", "begin", "half", "top", "interrupt lift", "start hold", "end lift"));
}

TEST_F(SkeletonTest, AListenerMayDestroyThePuppet) {
    // Keeps the playback past the puppet's end, so that its state can still be read.
    const PlaybackPtr lift = Tracks().Set(0, "lift");
    lift->OnComplete.Add(puppet, [&] { DestroyNow(puppet->GetEntity()); });
    RunFor(1.5f);
    EXPECT_FALSE(puppet);
    EXPECT_TRUE(lift->IsComplete());
}

TEST_F(SkeletonTest, ClipsShowAttachmentsOfTheCurrentSkinOrElseTheDefaultOne) {
    Figure& figure = puppet->GetFigure();
    const Slot& claw = *figure.FindSlot("claw");
    Skin merged = figure.GetRig().DefaultSkin();
    // The shut of gold replaces the default one and open stays, which makes two entries.
    merged.Merge(*figure.GetRig().FindSkin("gold"));
    EXPECT_EQ(merged.Entries().size(), 2u);
    // With open gone from the merged skin, it has to come from the default one.
    merged.Remove(0, "open");
    figure.SetSkin(merged);

    Tracks().Set(0, "hold");
    puppet->Advance(0.25f);
    EXPECT_EQ(claw.Shown()->name, "open");
    puppet->Advance(0.5f);
    EXPECT_EQ(claw.Shown()->color, (Color{1, 1, 0, 1}));
    Tracks().Clear(0);
    puppet->Advance();
    EXPECT_EQ(claw.Shown()->name, "open");
}

TEST_F(SkeletonTest, ALimbReachesItsHandleAndAnAnchorGoesAlongUnderAMirror) {
    Entity& top = puppet->GetEntity();
    top.SetLocalScale({-2, 2, 1});
    auto& grip = *top.GetComponentInChildren<BoneHandle>();
    const Entity& load = *top.Find("Load");
    RunFrames();
    const Vec3 rest = load.Position();
    EXPECT_LT(glm::distance(grip.Position(), rest), 1e-4f);

    grip.mode = BoneHandle::Mode::Override;
    for (const float weight : {1.0f, 0.5f}) {
        grip.weight = weight;
        // In the puppet's space this is (0.5, 2), about 1.12 from the arm's joint at (0, 1) and so
        // within the reach of 2 that the two bones have.
        grip.GetEntity().SetPosition({-1, 4, 0});
        RunFrames();
        EXPECT_LT(glm::distance(load.Position(), Lerp(rest, grip.Position(), weight)), 1e-3f);
    }
}

TEST_F(SkeletonTest, MistakesAreReportedWithTheirFile) {
    const std::pair<std::string, std::string> cases[] = {
        {"bones: {a: {parent: b}}", "Unknown bone 'b'"},
        {"bones: [1, 2]", "Expected a map"},
        {"slots: {a: no/such_picture}", "no/such_picture"},
        {"clips: {c: {root.spin: 1}}", "must end in"},
        {"clips: {c: {root.rotate: {soon: 1}}}", "not a time"},
        {"clips: {c: {like: c}}", "no clip to take"},
        {"clips: {c: {length: 1, events: {2: late}}}", "too short"},
        {"bones: {a: [", ""},
    };
    // A file name for each case ties the error to it. An empty message matches any text, so the
    // unclosed list is checked by its file name alone.
    for (int i = 0; const auto& [yaml, message] : cases) {
        const std::string name = fmt::format("broken{}", i++);
        Content::Define("skeletons/" + name + ".yaml", yaml);
        Assets::Find<Rig>(name);
        EXPECT_THAT(TakeErrors(), Contains(AllOf(HasSubstr(name + ".yaml"), HasSubstr(message)))) << yaml;
    }
}

}  // namespace
}  // namespace engine
