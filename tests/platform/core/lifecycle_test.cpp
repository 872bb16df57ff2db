/*
 * Follows objects through creation, frames, destruction and restart, and checks the routines,
 * tasks, events and tweens that depend on them. Actors write each hook they receive into one
 * shared story, so a test compares the order of calls as a list of lines. Frames advance only when
 * a test runs them, which makes times exact: a frame is a sixtieth of a second. Tests take or
 * clear the story before the step they examine, so that spawning does not show in it.
 */
#include <malloc.h>

#include "platform/input/input.h"
#include "platform/storage/settings.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Shared by all actors of the process; what one test leaves would otherwise show up in the next.
std::vector<std::string> story;
std::vector<std::string> TakeStory() { return std::exchange(story, {}); }

struct Actor : Component {
    static void Describe(Type<Actor>& type) { type.Field("partner", &Actor::partner); }

    void Tell(std::string_view what) const { story.push_back(fmt::format("{} {}", Name(), what)); }
    void OnCreate() override { Tell("created"); }
    void OnEnable() override { Tell("enabled"); }
    void OnStart() override { Tell("started"); }
    void OnDisable() override { Tell("disabled"); }
    // Tests the reference inside the hook, which shows whether the partner still counts as alive
    // at that moment.
    void OnDestroy() override { Tell(partner ? "destroyed beside " + partner->Name() : "destroyed"); }
    void OnPause(bool paused) override { Tell(paused ? "paused" : "resumed"); }
    void OnQuit() override { Tell("quit"); }
    void OnUpdate() override {
        // Counted before the throw, so a failing update counts as well.
        ++updates;
        if (throws) throw std::runtime_error("tripped");
    }
    using Component::SetUpdating;

    // Counts after each wait, so nothing is added at the start. The counter is held by reference
    // and must outlive the routine.
    Routine Count(int& count, float interval) {
        for (;; ++count) co_await Seconds(interval);
    }
    // Nothing ends at once, so the first count comes without a frame passing; the endless Count
    // then takes over.
    Routine CountTwice(int& count) {
        co_await Nothing();
        ++count;
        co_await Count(count, 1);
    }
    static Routine Nothing() { co_return; }
    Task<int> Double(Task<int> number) { co_return 2 * co_await number; }
    // Waits a frame first, so the exception is thrown when the call has long returned and not into
    // the caller.
    Task<> Fail() {
        co_await NextFrame();
        throw std::runtime_error("tripped");
    }
    Task<bool> Catch() {
        try {
            co_await Fail();
        } catch (const std::runtime_error&) {
            co_return true;
        }
        co_return false;
    }

    Ref<Actor> partner;
    int updates = 0;
    bool throws = false;
};
ENGINE_REGISTER(Actor);

// The lower order puts its hooks before those of a plain Actor in the same scene.
struct EarlyActor : Actor {
    static void Describe(Type<EarlyActor>& type) { type.ExecutionOrder(-1); }
};
ENGINE_REGISTER(EarlyActor);

/// What an actor answers as an interface, which is no object.
struct IListener {
    virtual ~IListener() = default;
    virtual void Hear() = 0;
};
// The interface has no link to the engine's objects; only the dynamic type tells that an Actor is
// behind it.
struct Listener : Actor, IListener {
    void Hear() override { Tell("heard"); }
};
ENGINE_REGISTER(Listener);

/// Overrides OnStart in a section that no outside code sees.
class HiddenStarter : public Component {
    void OnStart() override { story.emplace_back(GetType().name + " started"); }
};
ENGINE_REGISTER(HiddenStarter);

/// Has its start from the class above.
struct InheritedStarter : HiddenStarter {};
ENGINE_REGISTER(InheritedStarter);

/// Has nothing to start and nothing to update.
struct Idle : Component {};
ENGINE_REGISTER(Idle);

class LifecycleTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        story.clear();
    }
};

TEST_F(LifecycleTest, ASceneLoadsInOrderAndWaitsForItsActivation) {
    Content::Define("scenes/TestStage.yaml",
                    "children: {A: {Actor: ~}, B: {EarlyActor: ~}, C: {active: false, Actor: ~}}");
    // One of the two is made persistent; the other must go when the new scene replaces the old.
    const Ref<Entity> leftBehind = &Entity::Create("Old"), persistent = &Entity::Create("Kept");
    Scenes::MakePersistent(*persistent);
    Scenes::OnLoaded.Add(*persistent, [] { story.emplace_back("loaded"); });

    const auto load = Scenes::LoadAsync("TestStage");
    load->AllowActivation(false);
    RunFrames(5);
    // Loading stops at 0.9 while activation is held back, and no hook has run yet.
    EXPECT_EQ(load->Progress(), 0.9f);
    EXPECT_THAT(story, IsEmpty());
    load->AllowActivation(true);
    RunFrames();
    // B goes first by its execution order. Each component is created and enabled before the next
    // one, the loaded event follows, and the starts come last. C is inactive and hears nothing
    // yet.
    EXPECT_THAT(TakeStory(),
                ElementsAre("B created", "B enabled", "A created", "A enabled", "loaded", "B started", "A started"));
    EXPECT_TRUE(load->IsDone() && persistent && !leftBehind);

    Scenes::FindEntity("C", Inactive::Include)->SetActive(true);
    // Creation was put off until the first activation and now happens inside the call; the start
    // still waits for a frame.
    EXPECT_THAT(TakeStory(), ElementsAre("C created", "C enabled"));
}

TEST_F(LifecycleTest, DestructionTakesTheChildrenOfTheFramesEndAndRunsAllHooksBeforeAnyReferenceDies) {
    const Ref<Entity> parent = &Spawn("{name: P, Actor: {partner: A}, children: {A: {Actor: {partner: P}}, B: ~}}");
    const Ref<Entity> rescued = parent->Find("B"), copy = parent;
    RunFrames();
    story.clear();
    Destroy(*parent);
    // The entity is only marked so far, and its children are taken at the end of the frame, so B
    // escapes by leaving its parent in time.
    rescued->SetParent(nullptr);
    EXPECT_TRUE(parent);
    RunFrames();
    // Both are disabled before either is destroyed, and each still finds its partner in OnDestroy.
    EXPECT_THAT(story, ElementsAre("P disabled", "A disabled", "P destroyed beside A", "A destroyed beside P"));
    EXPECT_TRUE(rescued && !parent);

    const Ref<Entity> successor = &Entity::Create("New");
    // References to the same dead entity stay equal to each other and must not match an entity
    // made later.
    EXPECT_TRUE(parent == copy && parent != successor && !parent);
    EXPECT_THROW(parent->Name(), MissingReference);
}

TEST_F(LifecycleTest, ClosingPausesBeforeItQuits) {
    Spawn("{name: A, Actor: ~}");
    story.clear();
    Application::Shutdown();
    // No frame has run, so the actor is never started, yet it still gets all the closing hooks.
    EXPECT_THAT(story, ElementsAre("A paused", "A quit", "A disabled", "A destroyed"));
}

TEST_F(LifecycleTest, AStartThatFollowsAShutdownInTheSameProcessBeginsAfresh) {
    // Leaves a scene, a setting, a touch and a stopped clock behind, each of which would be
    // visible after the restart.
    Content::Define("scenes/LeftBehind.yaml", "children: {Thing: ~}");
    Scenes::LoadNow("LeftBehind");
    Settings::Set("left.behind", "yes");
    Input::Press(0, {10, 10});
    // The press becomes a touch only once frames run.
    RunFrames();
    Time::SetScale(0);
    ASSERT_EQ(Input::Touches().size(), 1u);
    Application::Shutdown();

    Application::Start(options);
    EXPECT_FALSE(Application::IsShuttingDown());
    EXPECT_EQ(Scenes::Active().Name(), "Empty");
    EXPECT_TRUE(Scenes::Active().IsLoaded());
    EXPECT_EQ(Settings::Get("left.behind"), "");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Time::Frame(), 0);
    RunFrames();
    EXPECT_TRUE(Input::Touches().empty());
    // Its own shutdown destroys what it made.
    const Ref<Entity> made = &Spawn("{name: Made}");
    Application::Shutdown();
    EXPECT_FALSE(made);
    Application::Start(options);
}

TEST_F(LifecycleTest, SmallBlocksAreMergedWithTheirNeighboursAsTheyAreFreed) {
    // More of one size than the thread keeps for itself, which the allocator would otherwise keep aside unmerged.
    std::vector<void*> blocks(64);
    for (void*& block : blocks) {
        block = std::malloc(48);
        // Makes the pointer look used, so the compiler cannot drop the allocation together with
        // its release.
        asm volatile("" : : "r"(block) : "memory");
    }
    for (void* block : blocks) std::free(block);
    // Counts the bytes in freed blocks that the allocator holds in its fast bins, unmerged.
    EXPECT_EQ(mallinfo2().fsmblks, 0u);
}

TEST_F(LifecycleTest, AFailingHookIsLoggedWithItsObjectAndTheFrameGoesOn) {
    Spawn<Actor>("{name: Clumsy, Actor: ~}").throws = true;
    Actor& other = Spawn<Actor>("Actor: ~");
    RunFrames();
    // The object is named by its entity and its class. The other actor is still updated in the
    // same frame.
    EXPECT_THAT(TakeErrors(), ElementsAre("tripped [Clumsy:Actor]"));
    EXPECT_EQ(other.updates, 1);
}

TEST_F(LifecycleTest, AComponentIsUpdatedOnceAFrameHoweverOftenItIsSwitched) {
    Actor& actor = Spawn<Actor>("Actor: ~");
    RunFrames();
    // Ends enabled, after switching within one frame. A component listed twice would be updated
    // twice in the next.
    for (const bool on : {false, true, false, true}) actor.SetEnabled(on);
    RunFrames();
    actor.SetUpdating(false);
    RunFrames(3);
    actor.SetUpdating(true);
    RunFrames();
    // One update before the switching, one after it, none during the three frames without updating
    // and one at the end.
    EXPECT_EQ(actor.updates, 3);
}

TEST_F(LifecycleTest, EveryOverrideOfOnStartRunsOnceWhereverItIsDeclared) {
    // The second round comes once the frames have shown which hooks each class leaves alone.
    for (int round = 0; round < 2; ++round) {
        Entity& idle = Spawn("{Idle: ~, HiddenStarter: ~, children: {Child: {InheritedStarter: ~, Idle: ~}}}");
        Spawn("Actor: ~");
        RunFrames(2);
        // The name comes from the actual class, so the inherited hook reports InheritedStarter.
        // The second frame would reveal a start that ran twice. The actor of the first round lives
        // on but is already started, so it adds nothing to the second.
        EXPECT_THAT(TakeStory(), ElementsAre("Object created", "Object enabled", "HiddenStarter started",
                                             "InheritedStarter started", "Object started"));
        DestroyNow(idle);
    }
}

TEST_F(LifecycleTest, RoutinesEndWithDeactivationWhileDelayedCallsGoOn) {
    Actor& actor = Spawn<Actor>("Actor: ~");
    int count = 0, calls = 0;
    const RoutineHandle routine = actor.Start(actor.CountTwice(count));
    CallRepeating(actor, 1, 1, [&] { ++calls; });
    // The routine runs up to its first wait inside Start, which gives 1 straight away; two seconds
    // then bring it to 3.
    EXPECT_EQ(count, 1);
    RunFor(2);
    EXPECT_EQ(count, 3);
    actor.GetEntity().SetActive(false);
    actor.GetEntity().SetActive(true);
    RunFor(2);
    // Switching the entity on again does not revive the routine.
    EXPECT_FALSE(routine);
    EXPECT_EQ(count, 3);
    Destroy(actor.GetEntity());
    RunFor(2);
    // Two calls came before the deactivation and two after it; the destroyed owner gets no more.
    EXPECT_EQ(calls, 4);
}

TEST_F(LifecycleTest, ATaskCostsNoFrameAndNeverResumesIntoADestroyedOwner) {
    Actor &actor = Spawn<Actor>("Actor: ~"), &doomed = Spawn<Actor>("Actor: ~");
    const Completion<int> number;
    // The tasks wait on one another: completing with 3 gives 6 in the inner one and 12 in the
    // outer one, with no frame between.
    const Task<int> twice = actor.Double(actor.Double(number.GetTask())), never = doomed.Double(number.GetTask());
    DestroyNow(doomed.GetEntity());
    number.Complete(3);
    EXPECT_EQ(twice.Result(), 12);
    // Awaiting a task that is already complete goes straight on.
    EXPECT_EQ(actor.Double(number.GetTask()).Result(), 6);
    EXPECT_FALSE(never.IsDone());
}

TEST_F(LifecycleTest, ATasksFailureGoesToItsAwaiterOrElseToTheLog) {
    Actor& actor = Spawn<Actor>("Actor: ~");
    const Task<bool> caught = actor.Catch();
    // Nobody awaits this task, so its exception goes to the log; the one awaited by Catch must not
    // appear there too.
    actor.Fail();
    RunFrames();
    EXPECT_TRUE(caught.Result());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("tripped")));
}

TEST_F(LifecycleTest, ListenersGoWithTheirOwnerAndCanBeRemovedDuringARaise) {
    Actor &a = Spawn<Actor>("{name: A, Actor: ~}"), &b = Spawn<Actor>("{name: B, Actor: ~}");
    Event<std::string_view> event;
    // Runs first and removes a listener that is still ahead in the same raise, so B is not heard.
    event.Add(a, [&] { event.Remove(b, &Actor::Tell); });
    event.Add(&a, &Actor::Tell);
    event.Add(&b, &Actor::Tell);
    story.clear();
    event.Raise("heard");
    EXPECT_THAT(story, ElementsAre("A heard"));
    DestroyNow(a.GetEntity());
    // The listener of b was removed by the raise, and both others went with their owner.
    EXPECT_FALSE(event.HasListeners());
}

TEST_F(LifecycleTest, AListenerAddedThroughAnInterfaceGoesWithTheObjectBehindIt) {
    IListener& listener = Spawn<Listener>("{name: L, Listener: ~}");
    Event<> event;
    event.Add(&listener, &IListener::Hear);
    story.clear();
    event.Raise();
    EXPECT_THAT(TakeStory(), ElementsAre("L heard"));
    DestroyNow(dynamic_cast<Listener&>(listener).GetEntity());
    EXPECT_FALSE(event.HasListeners());
}

TEST_F(LifecycleTest, AMethodIsAddedOnceUntilItIsRemovedItsOwnerGoesOrTheEventIsCleared) {
    Actor &a = Spawn<Actor>("{name: A, Actor: ~}"), &b = Spawn<Actor>("{name: B, Actor: ~}");
    Event<std::string_view> event;
    // These belong to b but are not its Tell method, so they must not be taken for it.
    for (int i = 0; i < 20; ++i) event.Add(b, [] {});
    event.AddOnce(&a, &Actor::Tell);
    event.AddOnce(&a, &Actor::Tell);
    event.AddOnce(&b, &Actor::Tell);
    EXPECT_TRUE(event.Contains(&b, &Actor::Tell));
    EXPECT_FALSE(event.Contains(&a, &Actor::OnQuit));
    event.Remove(&a, &Actor::Tell);
    EXPECT_FALSE(event.Contains(&a, &Actor::Tell));
    // Added again it goes to the end, behind B.
    event.AddOnce(&a, &Actor::Tell);
    story.clear();
    event.Raise("once");
    EXPECT_THAT(TakeStory(), ElementsAre("B once", "A once"));

    // Adding prunes the listeners of the owner that has gone, and what the others are counted by stays right.
    DestroyNow(b.GetEntity());
    for (int i = 0; i < 40; ++i) event.Add(a, [] {});
    EXPECT_TRUE(event.Contains(&a, &Actor::Tell));
    event.Clear();
    // A record that outlived the clearing would make the next AddOnce do nothing.
    EXPECT_FALSE(event.Contains(&a, &Actor::Tell));
    event.AddOnce(&a, &Actor::Tell);
    story.clear();
    event.Raise("after");
    EXPECT_THAT(TakeStory(), ElementsAre("A after"));
}

TEST_F(LifecycleTest, AWhileEnabledListenerIsHeardOnlyWhileItsComponentRunsAndKeepsItsPlace) {
    Actor &a = Spawn<Actor>("{name: A, Actor: ~}"), &b = Spawn<Actor>("{name: B, Actor: ~}");
    Event<std::string_view> event;
    event.Add(WhileEnabled(&a), &Actor::Tell);
    event.Add(&b, &Actor::Tell);
    event.Add(WhileEnabled(&a), [&](std::string_view what) { a.Tell(fmt::format("also {}", what)); });
    story.clear();
    // The listener is skipped and not removed, so later it is heard again in its old place before
    // B.
    a.SetEnabled(false);
    event.Raise("while off");
    // A plain listener does not depend on its component being active: B is still heard afterwards.
    b.GetEntity().SetActive(false);
    a.SetEnabled(true);
    event.Raise("again");
    EXPECT_THAT(TakeStory(), ElementsAre("A disabled", "B while off", "B disabled", "A enabled", "A again", "B again",
                                         "A also again"));
    a.GetEntity().SetActive(false);
    event.Raise("asleep");
    EXPECT_THAT(TakeStory(), ElementsAre("A disabled", "B asleep"));
    // Finds the method although it was added through WhileEnabled and its owner is inactive; the
    // lambda of the same owner stays.
    event.Remove(&a, &Actor::Tell);
    a.GetEntity().SetActive(true);
    event.Raise("removed");
    EXPECT_THAT(TakeStory(), ElementsAre("A enabled", "B removed", "A also removed"));
}

TEST_F(LifecycleTest, ReparentingKeepsTheWorldPoseUnderMirroredAndTurnedParents) {
    for (const char* yaml :
         {"{position: [3, 1], scale: [-2, 2]}", "rotation: [0, 180, 0]", "{rotation: 90, scale: 0.5}"}) {
        Entity &parent = Spawn(yaml), &child = Spawn("{position: [1, 2, 3], rotation: -30, scale: 1.5}");
        const Mat4 before = child.WorldMatrix();
        child.SetParent(&parent);
        // Compares the four columns of the matrix, position included.
        for (int i = 0; i < 4; ++i) EXPECT_LT(glm::distance(child.WorldMatrix()[i], before[i]), 1e-4f) << yaml;
        child.SetParent(nullptr);
        // Angles are reported from 0 up to 360, so -30 reads as 330.
        EXPECT_EQ(child.EulerAngles(), Vec3(0, 0, 330)) << yaml;
    }
    Entity& flat = Spawn("{scale: [0, 1, 0], children: {Child: ~}}");
    flat.Find("Child")->SetPosition({5, 2, 7});
    // No local position can make up for a scale of 0 along x and z, so these come out as 0 and
    // only y is reached.
    EXPECT_EQ(flat.Find("Child")->Position(), Vec3(0, 2, 0));
}

using TweenTest = EngineTest;

TEST_F(TweenTest, EveryEaseLandsExactlyAndOnTime) {
    for (const Ease ease : EnumValues<Ease>()) {
        Entity& entity = Entity::Create("Mover");
        bool done = false;
        Tween::MoveX(entity, 0.7f, 0.5f).SetEase(ease).SetDelay(0.1f).OnComplete([&] { done = true; });
        // A delay of 0.1 s and a duration of 0.5 s make 36 frames, so the 35th must not complete
        // it.
        RunFrames(35);
        EXPECT_FALSE(done);
        RunFrames();
        EXPECT_TRUE(done);
        // Punch swings back to where it began, while the others land on the target exactly.
        EXPECT_EQ(entity.Position().x, ease == Ease::Punch ? 0 : 0.7f) << EnumName(ease);
    }
}

TEST_F(TweenTest, ACancelledOrOrphanedTweenNeverCompletes) {
    Entity &entity = Entity::Create("Owner"), &doomed = Entity::Create("Doomed");
    std::string log;
    Tween::Delay(entity, 0, [&] {
        log += "first";
        // The second tween is due in the same frame but is cancelled before its turn.
        Tween::CancelAll(entity);
    });
    const Tween second = Tween::Delay(entity, 0, [&] { log += " second"; });
    Tween::Delay(doomed, 0, [&] { log += " orphan"; });
    DestroyNow(doomed);
    RunFrames(2);
    const Tween later = Tween::Delay(entity, 1, [] {});
    // This handle belongs to a tween that has ended, and cancelling it must leave the newer one
    // running.
    second.Cancel();
    EXPECT_EQ(log, "first");
    EXPECT_TRUE(later.IsRunning());
    EXPECT_EQ(Tween::RunningCount(), 1);
}

TEST_F(TweenTest, PingPongReturnsAndRealTimeIgnoresTheScale) {
    Entity& entity = Entity::Create("Mover");
    Time::SetScale(0);
    Tween::MoveX(entity, 4, 1).SetPingPong(1).SetRealTime();
    Tween::MoveY(entity, 4, 1);
    RunFor(1.25f);
    // One second out and a quarter of a second back leaves 4 * 0.75 = 3.
    EXPECT_NEAR(entity.Position().x, 3, 0.01f);
    RunFor(1);
    // After 2.25 s the way back is finished. The tween along y follows the scaled clock, which
    // stands still, so it has not moved.
    EXPECT_EQ(entity.Position(), Vec3(0));
}

}  // namespace
}  // namespace engine
