/*
 * Spawns a belt with ends at 0 and 1.2 and a box at 3, then checks how its lines are laid and
 * wrapped, and how a move carries the box and reports its end. The line tests look at
 * ConveyorLinesController alone; the others start moves on ConveyorController and let frames pass.
 */
#include "rooms/conveyor/conveyor_controller.h"

#include "support/engine_test.h"

namespace rozized {
namespace {

using namespace engine;

class Conveyor : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Entity& root = Spawn(R"(
name: Belt
ConveyorLinesController: {leftPos: Left, rightPos: Right, container: Lines, conveyorLinePrefab: ConveyorLine}
ConveyorController: {}
children:
  Left: {position: [0, 0]}
  Right: {position: [1.2, 0]}
  Lines: {}
  Box: {position: [3, 1]}
)");
        belt = root.GetComponent<ConveyorController>();
        lines = root.GetComponent<ConveyorLinesController>();
        box = root.Find("Box");
        right = root.Find("Right");
    }

    // Keeps the order of Lines(), so a wrapped line shows up in its old place in the list.
    std::vector<float> LineXs() const {
        std::vector<float> xs;
        for (const Ref<Entity>& line : lines->Lines()) xs.push_back(line->Position().x);
        return xs;
    }

    Ref<ConveyorController> belt;
    Ref<ConveyorLinesController> lines;
    Ref<Entity> box, right;
};

TEST_F(Conveyor, LaysWholeSpacingsAndStretchesTheRightEnd) {
    EXPECT_THAT(LineXs(), testing::Pointwise(testing::FloatEq(), std::vector<float>{0, 0.5f, 1.0f}));
    // 1.2 is filled up to three spacings of 0.5, which moves the right end to 1.5.
    EXPECT_FLOAT_EQ(right->Position().x, 1.5f);
}

TEST_F(Conveyor, ALinePushedPastAnEndRejoinsAtTheOther) {
    lines->MoveLines({0.6f, 0, 0}, ConveyorDirection::Right);
    // 1.6 passed the right end and comes in one spacing left of the leftmost (0.6).
    EXPECT_THAT(LineXs(), testing::Pointwise(testing::FloatNear(1e-5), std::vector<float>{0.6f, 1.1f, 0.1f}));
    // The third line goes from 0.1 to -0.1, past the left end, and rejoins one spacing right of
    // 0.9, at 1.4.
    lines->MoveLines({-0.2f, 0, 0}, ConveyorDirection::Left);
    EXPECT_THAT(LineXs(), testing::Pointwise(testing::FloatNear(1e-5), std::vector<float>{0.4f, 0.9f, 1.4f}));
}

TEST_F(Conveyor, CoversExactlyTheDistanceWhateverTheFrames) {
    int finished = 0;
    // Returns the seconds needed: 2 units at 5 a second.
    EXPECT_FLOAT_EQ(belt->MoveDistance(ConveyorDirection::Right, 2, {box}, [&] { ++finished; }), 0.4f);
    RunFor(0.2f);
    EXPECT_EQ(finished, 0);
    Time::SetScale(0);
    RunFrames(10);
    Time::SetScale(1);
    EXPECT_EQ(finished, 0);
    RunFor(0.5f);
    EXPECT_EQ(finished, 1);
    EXPECT_FLOAT_EQ(box->Position().x, 5);
    EXPECT_FLOAT_EQ(box->Position().y, 1);
}

TEST_F(Conveyor, ANewMoveDropsTheCallbackOfTheOldOne) {
    int first = 0, second = 0;
    belt->Move(ConveyorDirection::Left, 1, {box}, [&] { ++first; });
    RunFor(0.5f);
    // A distance of zero finishes inside the call and still ends the running move.
    belt->MoveDistance(ConveyorDirection::Left, 0, [&] { ++second; });
    EXPECT_EQ(second, 1);
    RunFor(1);
    EXPECT_EQ(first, 0);
    EXPECT_FALSE(belt->IsMoving());
    // The box stays where half a second took it, give or take one frame of travel.
    EXPECT_NEAR(box->Position().x, 3 - 5 * 0.5f, 5 * kFrame + 1e-4);
}

}  // namespace
}  // namespace rozized
