/*
 * Builds small scenes from YAML strings and checks collider corners, contact events, overlap
 * queries and the separation of outlines. Contacts are recorded by a Feeler, which appends "+Name"
 * or "-Name" to one string, so a single comparison covers which events came, how often and in what
 * order. Contact tests place zones and movers, advance the physics by a step or by frames, and
 * then read that string. Overlap queries are asked without a step in between and must already see
 * the latest changes. The last test needs no scene and works on plain corner lists.
 */
#include "platform/physics/physics.h"

#include "support/engine_test.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct Feeler : Component, ContactListener {
    void OnContactBegin(Collider& other) override {
        felt += "+" + other.Name();
        // The exchange empties react before the call, so a step made inside the handler can arrive
        // here again without running it twice.
        if (react) std::exchange(react, nullptr)();
    }
    void OnContactEnd(Collider& other) override { felt += "-" + other.Name(); }

    std::string felt;
    std::function<void()> react;
};
ENGINE_REGISTER(Feeler);

class PhysicsTest : public EngineTest {
protected:
    static Collider& Zone(std::string_view name, float x) {
        return Spawn<Collider>(
            fmt::format("{{name: {}, position: [{}, 0], layer: Overlap, CircleCollider: 1}}", name, x));
    }
    // The mover is kinematic from the start, and tests that need it otherwise switch that off. It
    // also carries a child with a collider under the same body. The expected strings hold no
    // "+Own", so colliders of one body must not report each other.
    static Feeler& Mover() {
        return Spawn<Feeler>("{Body: ~, Feeler: ~, BoxCollider: ~, children: {Own: {BoxCollider: ~}}}");
    }
};

TEST_F(PhysicsTest, EachShapeGivesAllItsCornersInTheWorldAfterEveryChange) {
    const auto& box = Spawn<BoxCollider>("{position: [1, 2], BoxCollider: {size: [2, 4]}}");
    // The position is the middle of the box: a size of 2 by 4 around (1, 2) spans 0 to 2 and 0 to
    // 4. The order of the corners is checked too, counterclockwise from the lower left.
    EXPECT_THAT(box.Corners(), ElementsAre(Vec2(0, 0), Vec2(2, 0), Vec2(2, 4), Vec2(0, 4)));
    auto& circle = Spawn<CircleCollider>("{CircleCollider: 2}");
    EXPECT_EQ(circle.Corners().size(), 32u);
    circle.SetRadius(3);
    EXPECT_NEAR(glm::length(circle.Corners()[5]), 3, 1e-4);
    // An L, whose notch is outside it.
    auto& polygon = Spawn<PolygonCollider>(
        "{position: [10, 0], PolygonCollider: [[0, 0], [4, 0], [4, 1], [1, 1], [1, 4], [0, 4]]}");
    EXPECT_THAT(polygon.Corners(),
                ElementsAre(Vec2(10, 0), Vec2(14, 0), Vec2(14, 1), Vec2(11, 1), Vec2(11, 4), Vec2(10, 4)));
    // The point (13, 3) is within the bounds of the L, but right of x = 11 the shape ends at y =
    // 1. The point (10.5, 3) is in the upright arm.
    EXPECT_FALSE(polygon.Contains({13, 3}));
    EXPECT_TRUE(polygon.Contains({10.5f, 3}));
    polygon.SetPoints({{0, 0}, {1, 0}, {0, 1}});
    // New points are still relative to the entity at x = 10. The count goes from six to three and
    // then to five, so corners left over from an earlier shape would show.
    EXPECT_THAT(polygon.Corners(), ElementsAre(Vec2(10, 0), Vec2(11, 0), Vec2(10, 1)));
    polygon.SetPoints({{0, 0}, {2, 0}, {2, 2}, {1, 3}, {0, 2}});
    EXPECT_THAT(polygon.Corners(), ElementsAre(Vec2(10, 0), Vec2(12, 0), Vec2(12, 2), Vec2(11, 3), Vec2(10, 2)));
}

TEST_F(PhysicsTest, ContactsEndOnPartingDisablingDestructionAndIgnoring) {
    Collider &a = Zone("A", 0), &b = Zone("B", 0), &c = Zone("C", 0), &d = Zone("D", 0);
    Feeler& feeler = Mover();
    RunFrames(2);
    // Two frames ran, yet each contact begins once. Emptying the string here leaves only the ends
    // for the second comparison.
    EXPECT_EQ(std::exchange(feeler.felt, ""), "+A+B+C+D");
    a.SetEnabled(false);
    // The end of this contact must still carry the name B, although the entity is destroyed before
    // the next frames run.
    DestroyNow(b.GetEntity());
    c.GetEntity().SetPosition({9, 0, 0});
    Physics::IgnorePair(d, *feeler.GetComponent<Collider>());
    RunFrames(2);
    EXPECT_EQ(feeler.felt, "-A-B-C-D");
}

TEST_F(PhysicsTest, AStaticBodyBeginsNoContactUntilItTurnsKinematic) {
    Zone("A", 0);
    Feeler& feeler = Mover();
    feeler.GetComponent<Body>()->SetKinematic(false);
    Physics::Step();
    EXPECT_EQ(feeler.felt, "");
    // Nothing moves here: the change to kinematic alone must make the next step look for contacts
    // again.
    feeler.GetComponent<Body>()->SetKinematic(true);
    Physics::Step();
    EXPECT_EQ(feeler.felt, "+A");
}

TEST_F(PhysicsTest, WhatComesOverARestingColliderTouchesItOnlyWhereOneSideListensAndOneIsKinematic) {
    Feeler& resting = Mover();
    Feeler& staticListener = Mover();
    staticListener.GetComponent<Body>()->SetKinematic(false);
    // Moved away before the first step, so the two listeners never meet at the origin.
    staticListener.GetEntity().SetPosition({20, 0, 0});
    Physics::Step();
    // Neither of these listens or moves: each finds the resting one that does.
    Zone("A", 0);
    Zone("B", 20);
    Physics::Step();
    EXPECT_EQ(resting.felt, "+A");
    // B lies over this listener, but neither of the two is kinematic, so nothing begins until the
    // switch below.
    EXPECT_EQ(staticListener.felt, "");
    staticListener.GetComponent<Body>()->SetKinematic(true);
    Physics::Step();
    EXPECT_EQ(staticListener.felt, "+B");
}

TEST_F(PhysicsTest, AStepFromInsideAHandlerDeliversBeforeItReturns) {
    Zone("A", 0);
    Zone("B", 9);
    Feeler& feeler = Mover();
    feeler.react = [&] {
        feeler.GetEntity().SetPosition({9, 0, 0});
        Physics::Step();
        feeler.felt += "!";
    };
    Physics::Step();
    // The outer step reports A, and the handler then moves 9 units away and steps again. That
    // inner step has to deliver the end of A and the start of B before it returns, which puts "!"
    // last. The outer step must not report either of them again.
    EXPECT_EQ(feeler.felt, "+A-A+B!");
}

TEST_F(PhysicsTest, ACrowdThatBuildsTheTreesAnewKeepsWhatTheyHeld) {
    const auto listener = [](std::string_view name, float x, bool kinematic) -> Feeler& {
        return Spawn<Feeler>(
            fmt::format("{{name: {}, position: [{}, 0], Body: {{kinematic: {}}}, Feeler: ~, "
                        "BoxCollider: {{size: [1, 1]}}}}",
                        name, x, kinematic));
    };
    Collider& a = Zone("A", 0);
    Feeler& mover = listener("Mover", 0, true);
    // This step gives A and the mover their places in the trees before the crowd arrives.
    Physics::Step();
    std::vector<Collider*> crowd;
    // The zones stand at 100, 103, 106 and so on, so number 10 is at 130, number 20 at 160 and
    // number 30 at 190. With a radius of 1 and a spacing of 3 they do not touch each other.
    for (int i = 0; i < 100; ++i) crowd.push_back(&Zone(fmt::format("Z{}", i), 100 + 3.0f * i));
    Feeler& newcomer = listener("Newcomer", 600, true);
    Physics::Step();
    EXPECT_THAT(Physics::OverlapPoint({0, 0}, LayerMask::Of({"Overlap"})), ElementsAre(&a));
    EXPECT_THAT(Physics::OverlapPoint({130, 0}, LayerMask::Of({"Overlap"})), ElementsAre(crowd[10]));
    // The newcomers are known by the proxies that the new trees gave them.
    crowd[20]->GetEntity().SetPosition({700, 0, 0});
    DestroyNow(crowd[30]->GetEntity());
    Zone("B", 600);
    Physics::Step();
    EXPECT_THAT(Physics::OverlapPoint({160, 0}, LayerMask::Of({"Overlap"})), IsEmpty());
    EXPECT_THAT(Physics::OverlapPoint({190, 0}, LayerMask::Of({"Overlap"})), IsEmpty());
    EXPECT_THAT(Physics::OverlapPoint({700, 0}, LayerMask::Of({"Overlap"})), ElementsAre(crowd[20]));
    EXPECT_EQ(newcomer.felt, "+B");
    // One at rest finds the kinematic one through the kinematic tree, which was built anew too.
    Feeler& resting = listener("Resting", 0, false);
    Physics::Step();
    // A lies at the same place but is missing from the string, since neither A nor this one is
    // kinematic.
    EXPECT_EQ(resting.felt, "+Mover");
    mover.GetEntity().SetPosition({130, 0, 0});
    Physics::Step();
    // The whole history of the mover: A in the first step, the resting one when it appeared, then
    // the end of both and the zone at 130 after the move.
    EXPECT_EQ(mover.felt, "+A+Resting-A-Resting+Z10");
    DestroyNow(a.GetEntity());
    EXPECT_THAT(Physics::OverlapPoint({0, 0}, LayerMask::Of({"Overlap"})), IsEmpty());
}

TEST_F(PhysicsTest, OneAtRestFindsWhatIsKinematicUnderItHoweverItWasFirstSeen) {
    const auto listener = [](std::string_view name, float x, bool kinematic) -> Feeler& {
        return Spawn<Feeler>(fmt::format(
            "{{name: {}, position: [{}, 0], Body: {{kinematic: {}}}, Feeler: ~, BoxCollider: {{size: [1, 1]}}}}", name,
            x, kinematic));
    };
    Feeler& kinematic = listener("Kinematic", 0, true);
    Physics::Step();
    // Seen by a query, then a crowd builds the trees anew and numbers every proxy again before the step.
    Feeler& queried = listener("Queried", 0, false);
    // The result is empty because of the layer filter. The call is here for its effect: the
    // physics meets the new collider in a query before any step does.
    EXPECT_THAT(Physics::OverlapPoint({0, 0}, LayerMask::Of({"Overlap"})), IsEmpty());
    for (int i = 0; i < 100; ++i) Zone(fmt::format("Z{}", i), 100 + 3.0f * i);
    Physics::Step();
    EXPECT_EQ(queried.felt, "+Kinematic");
    // Seen by a query elsewhere, then moved over it before the step.
    Feeler& moved = listener("Moved", 50, false);
    EXPECT_THAT(Physics::OverlapPoint({50, 0}, LayerMask::Of({"Overlap"})), IsEmpty());
    moved.GetEntity().SetPosition({0, 0, 0});
    Physics::Step();
    EXPECT_EQ(moved.felt, "+Kinematic");
    EXPECT_EQ(kinematic.felt, "+Queried+Moved");
}

TEST_F(PhysicsTest, QueriesFilterByLayerAndSeeChangesAtOnce) {
    Collider& zone = Zone("A", 0);
    BoxCollider& box = Spawn<BoxCollider>("children: {Box: {BoxCollider: ~}}");
    EXPECT_THAT(Physics::OverlapPoint({0, 0}, LayerMask::Of({"Overlap"})), ElementsAre(&zone));
    // The point is about 1.27 from the middle of the zone, outside its radius of 1 although inside
    // the square around it.
    EXPECT_THAT(Physics::OverlapPoint({0.9f, 0.9f}), IsEmpty());
    box.GetEntity().Root().SetPosition({5, 0, 0});
    box.SetSize({4, 1});
    // The arguments are a middle and a size, so the query spans x from 0.9 to 3.1. The zone
    // reaches to 1, and the box, now 4 wide around 5, starts at 3.
    EXPECT_THAT(Physics::OverlapBox({2, 0}, {2.2f, 1}), ElementsAre(&zone, &box));
}

TEST(OutlineTest, SeparationIsSignedAndFindsTheHollowOfAConcaveShape) {
    const std::vector<Vec2> cup{{0, 0}, {10, 0}, {10, 10}, {8, 10}, {8, 2}, {2, 2}, {2, 10}, {0, 10}};
    const struct {
        Vec2 center;
        float distance;
        Vec2 normal;
    } cases[] = {
        {{4, 6}, 1, {-1, 0}}, {{2.5f, 6}, -0.5f, {1, 0}}, {{5, -0.75f}, -0.25f, {0, -1}}, {{14, 5}, 3, {-1, 0}}};
    for (const auto& [center, distance, normal] : cases) {
        const Separation separation = Separate(cup, CornersOf(Rect::Around(center, {2, 2})));
        EXPECT_NEAR(separation.distance, distance, 1e-4f) << ToString(center);
        EXPECT_LT(glm::distance(separation.normal, normal), 1e-4f) << ToString(center);
    }
}

}  // namespace
}  // namespace engine
