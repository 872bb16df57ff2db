/*
 * Feeds presses, moves and releases to Input, runs frames, and checks which objects hear of them.
 * The handlers write what they are told into one shared string, so a test compares a whole run,
 * order included, with a single text. Places are named by their world x and turned into screen
 * positions through the main camera, which SetUp therefore spawns before a test begins. The later
 * tests send no events and ask Input::Pick directly which object wins at a place.
 */
#include "platform/input/input.h"

#include "platform/render/camera.h"
#include "support/engine_test.h"

namespace engine {
namespace {

std::string story;

struct Tappable : Component, PointerHandler {
    void Tell(std::string_view what, const PointerEvent& event) const {
        story += fmt::format("{}:{}{} ", Name(), what, event.pointerId);
    }
    void OnPointerDown(const PointerEvent& event) override { Tell("down", event); }
    void OnPointerUp(const PointerEvent& event) override { Tell("up", event); }
    void OnPointerClick(const PointerEvent& event) override { Tell("click", event); }
};
ENGINE_REGISTER(Tappable);

// Takes drags as well. A Tappable leaves OnDrag alone, so a drag begun on one can go to a Pullable
// around it.
struct Pullable : Tappable {
    void OnDrag(const PointerEvent& event) override { Tell("drag", event); }
};
ENGINE_REGISTER(Pullable);

class InputTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The string outlives each test, so what the one before wrote has to go.
        story.clear();
        Spawn("Camera: ~");
    }
    static Vec2 At(float x) { return Camera::Main()->WorldToScreen({x, 0}); }
};

TEST_F(InputTest, APressAndReleaseWithinOneFrameIsStillAClick) {
    Spawn("{name: A, Pullable: ~, BoxCollider: [-1, -1, 1, 1]}");
    Input::Press(0, At(0));
    Input::Move(0, At(0) + 2.0f);
    Input::Release(0);
    RunFrames(3);
    EXPECT_EQ(story, "A:down0 A:up0 A:click0 ");
    // The three calls came within one frame but are played out over several: the ended touch can
    // still be found now and is gone a frame later.
    EXPECT_EQ(Input::FindTouch(0)->phase, TouchPhase::Ended);
    RunFrames();
    EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(InputTest, EachFingerStaysWithItsObjectUnlessHandedOver) {
    Spawn("{name: A, Pullable: ~, BoxCollider: [-1, -1, 1, 1]}");
    Spawn("{name: B, Pullable: ~, BoxCollider: [4, -1, 6, 1]}");
    Entity& heir = Spawn("{name: C, Pullable: ~}");
    Input::Press(0, At(0));
    Input::Press(1, At(5));
    RunFrames();
    // C has no collider, so the hand-over is its only way to finger 1. B hears nothing more, not
    // even the release.
    Input::HandOver(1, heir);
    // Finger 0 is now over B, yet its drag and release still go to A, which it pressed.
    Input::Move(0, At(5));
    Input::Move(1, At(9));
    Input::Release(0);
    Input::Release(1);
    RunFrames(2);
    EXPECT_EQ(story, "A:down0 B:down1 A:drag0 C:drag1 A:up0 C:up1 ");
}

TEST_F(InputTest, ADragThatAnOuterObjectTakesIsNoClick) {
    Spawn("{name: List, Pullable: ~, children: {Cell: {Tappable: ~, BoxCollider: [-5, -5, 5, 5]}}}");
    Input::Press(0, At(0));
    Input::Move(0, At(2));
    Input::Release(0);
    RunFrames(3);
    EXPECT_EQ(story, "Cell:down0 List:drag0 Cell:up0 ");
}

TEST_F(InputTest, PickingGoesBySortingThenDepthWhateverTheMirroring) {
    const auto add = [](std::string_view rest) { return &Spawn(fmt::format("{{Tappable: ~, {}}}", rest)); };
    add("BoxCollider: [-1, -1, 1, 1], position: [0, 0, -50], SortingGroup: {order: 1}");
    add("BoxCollider: [-1, -1, 1, 1], position: [0, 0, 140.0002], SortingGroup: {order: 2}");
    // Nearer than the one before by only 0.0001, and added after it. The object at -50 is nearer
    // still but loses by its lower order.
    Entity* top = add("BoxCollider: [-1, -1, 1, 1], position: [0, 0, 140.0001], SortingGroup: {order: 2}");
    // The highest order of all, but a scale of 0 in x leaves its collider no width to hit.
    add("BoxCollider: [-1, -1, 1, 1], SortingGroup: {order: 3}, scale: [0, 1]");
    EXPECT_EQ(Input::Pick(At(0)), top);

    // Mirroring in x takes 4..6 to -6..-4, and the half turn below takes 8..10 to -10..-8; hence
    // the picks at -5 and -9.
    Entity* mirrored = add("BoxCollider: [4, -1, 6, 1], scale: [-1, 1, 0]");
    Entity* turned = add("BoxCollider: [8, -1, 10, 1], rotation: [0, 180, 0]");
    EXPECT_EQ(Input::Pick(At(-5)), mirrored);
    EXPECT_EQ(Input::Pick(At(-9)), turned);
}

TEST_F(InputTest, OfTwoPartsAtOneDepthInOneGroupTheOneDrawnInFrontIsPicked) {
    // A cover over a button, listed before it and after it.
    for (const bool coverFirst : {true, false}) {
        const std::string cover = "Cover: {Tappable: ~, BoxCollider: [-1, -1, 1, 1], SpriteRenderer: {order: 1010}}";
        const std::string button = "Button: {Tappable: ~, BoxCollider: [-1, -1, 1, 1], SpriteRenderer: {order: 1000}}";
        Entity& box = Spawn(fmt::format("{{SortingGroup: {{order: 5}}, position: [{}, 0], children: {{{}, {}}}}}",
                                        coverFirst ? 0 : 5, coverFirst ? cover : button, coverFirst ? button : cover));
        EXPECT_EQ(Input::Pick(At(coverFirst ? 0 : 5)), box.Find("Cover")) << "cover listed first: " << coverFirst;
    }
}

TEST_F(InputTest, OfTwoThingsInOneGroupTheOneDrawnInFrontIsPickedOverTheOtherOnesNearerFront) {
    // A box on a belt, its front set nearer than what it holds, and a thing on the belt just in front of the box.
    Entity& belt = Spawn(R"({SortingGroup: {order: 5}, children: {
        Box: {SortingGroup: {order: -150}, position: [0, 0, -0.01],
              children: {Front: {Tappable: ~, BoxCollider: [-2, -1, 2, 1], position: [0, 0, -0.5]}}},
        Buddy: {SortingGroup: {order: -120}, position: [0, 0, -0.06],
                children: {Bounds: {Tappable: ~, BoxCollider: [-1, -1, 1, 1]}}}}})");
    // Front lies at -0.01 - 0.5 = -0.51, nearer than Buddy at -0.06, but the groups are compared
    // first and -120 beats -150. At 1.5 only Front, which reaches to 2, is under the point.
    EXPECT_EQ(Input::Pick(At(0)), belt.Find("Buddy/Bounds"));
    EXPECT_EQ(Input::Pick(At(1.5f)), belt.Find("Box/Front"));
}

}  // namespace
}  // namespace engine
