/*
 * Scrolls the stripes of a conveyor belt and carries items along with them. ConveyorController
 * runs a move as a coroutine and hands the same delta to the stripes and to the items at each
 * step. ConveyorLinesController spawns its stripes at creation, shifts them by that delta and puts
 * those that pass one end back at the other. With autoMove set it also scrolls by itself, in the
 * direction last given to it.
 */
#include "rooms/conveyor/conveyor_controller.h"

#include "foundation/helpers/transform_extensions.h"

namespace rozized {

using engine::Ref;
using engine::Vec3;

ENGINE_REGISTER(ConveyorLinesController);
ENGINE_REGISTER(ConveyorController);

Vec3 DirectionVector(ConveyorDirection direction) {
    return direction == ConveyorDirection::Right ? Vec3(1, 0, 0) : Vec3(-1, 0, 0);
}

void ConveyorLinesController::Describe(engine::Type<ConveyorLinesController>& type) {
    type.Field("autoMove", &ConveyorLinesController::autoMove);
    type.Field("speed", &ConveyorLinesController::speed);
    type.Field("moveDir", &ConveyorLinesController::moveDir);
    type.Field("linesSpacing", &ConveyorLinesController::linesSpacing);
    type.Field("leftPos", &ConveyorLinesController::leftPos).Required();
    type.Field("rightPos", &ConveyorLinesController::rightPos).Required();
    type.Field("container", &ConveyorLinesController::container).Required();
    type.Field("conveyorLinePrefab", &ConveyorLinesController::conveyorLinePrefab).Required();
}

void ConveyorLinesController::OnCreate() {
    SpawnLines();
    if (!autoMove) SetUpdating(false);
}

void ConveyorLinesController::SpawnLines() {
    // A spacing of 0 or less would never bring x up to the right end, and the loop below would not
    // finish.
    if (linesSpacing <= 0) {
        engine::LogError("linesSpacing must be above 0", this);
        return;
    }
    const Vec3 left = leftPos->Position();
    float x = left.x;
    // With ends at 0 and 1.2 and a spacing of 0.5, lines appear at 0, 0.5 and 1.0, x stops at 1.5,
    // and the right end moves there.
    while (x < rightPos->Position().x) {
        engine::Entity& line = conveyorLinePrefab.Instantiate(
            {.parent = &*container, .position = Vec3(x, left.y, left.z), .rotation = engine::Quat(1, 0, 0, 0)});
        conveyorLines.emplace_back(&line);
        x += linesSpacing;
    }
    // The belt then spans a whole number of spacings, so that a wrapped line lands exactly one spacing away.
    rightPos->SetPosition(Vec3(x, left.y, left.z));
}

void ConveyorLinesController::OnUpdate() {
    if (autoMove) MoveLines(speed * engine::Time::Delta() * DirectionVector(moveDir));
}

void ConveyorLinesController::MoveLines(Vec3 moveDelta, ConveyorDirection dir) {
    moveDir = dir;
    MoveLines(moveDelta);
}

void ConveyorLinesController::MoveLines(Vec3 moveDelta) {
    linesToMove.clear();
    const bool right = moveDir == ConveyorDirection::Right;
    const float rightX = rightPos->Position().x, leftX = leftPos->Position().x;
    // The lines are all shifted before one is wrapped, because Wrap measures from the outermost
    // line and would misplace a stripe if some still lacked this delta.
    for (const Ref<engine::Entity>& ref : conveyorLines) {
        if (!ref) continue;
        engine::Entity& line = *ref;
        line.SetPosition(line.Position() + moveDelta);
        const float x = line.Position().x;
        if (right ? x > rightX : x < leftX) linesToMove.push_back(&line);
    }
    for (engine::Entity* line : linesToMove) Wrap(*line);
    linesToMove.clear();
}

// The new neighbour is the line furthest back against the motion. Lines wrapped earlier in the
// same pass count too, so after a long frame several of them queue up one spacing apart.
void ConveyorLinesController::Wrap(engine::Entity& line) {
    const bool right = moveDir == ConveyorDirection::Right;
    engine::Entity* reference = nullptr;
    for (const Ref<engine::Entity>& ref : conveyorLines) {
        if (!ref) continue;
        const float x = ref->Position().x;
        if (!reference || (right ? x < reference->Position().x : x > reference->Position().x)) reference = &*ref;
    }
    if (!reference) return;
    line.SetPosition(reference->Position() - DirectionVector(moveDir) * linesSpacing);
}

void ConveyorController::Describe(engine::Type<ConveyorController>& type) {
    type.Field("speed", &ConveyorController::speed);
    type.Field("conveyorLines", &ConveyorController::conveyorLines).Wire(engine::Wiring::Nearby);
}

float ConveyorController::MoveDistance(ConveyorDirection dir, float dist, std::vector<Ref<engine::Entity>> itemsToMove,
                                       Finished onFinish) {
    // The old routine is stopped before conveyorDir changes, since both kinds of move read that
    // field afresh at each step.
    Stop(moveCoroutine);
    conveyorDir = dir;
    moveCoroutine = Start(MoveForDistance(dist, std::move(itemsToMove), std::move(onFinish)));
    return dist / speed;
}

void ConveyorController::Move(ConveyorDirection dir, float duration, std::vector<Ref<engine::Entity>> itemsToMove,
                              Finished onFinish) {
    Stop(moveCoroutine);
    conveyorDir = dir;
    moveCoroutine = Start(MoveForDuration(duration, std::move(itemsToMove), std::move(onFinish)));
}

void ConveyorController::Step(Vec3 delta, const std::vector<Ref<engine::Entity>>& items) {
    if (conveyorLines) conveyorLines->MoveLines(delta, conveyorDir);
    for (const Ref<engine::Entity>& item : items) {
        if (item) TransformExtensions::SetLocalPosition(*item, item->LocalPosition() + delta);
    }
}

// The items come by value so that they live in the coroutine across its waits. Steps are not
// trimmed: at 0.4 s a frame, a duration of 1 takes three steps, or 1.2 s of motion.
engine::Routine ConveyorController::MoveForDuration(float duration, std::vector<Ref<engine::Entity>> items,
                                                    Finished onFinish) {
    for (float t = 0; t < duration;) {
        const float dt = engine::Time::Delta();
        t += dt;
        Step(speed * dt * DirectionVector(conveyorDir), items);
        co_await engine::NextFrame();
    }
    if (onFinish) onFinish();
}

engine::Routine ConveyorController::MoveForDistance(float dist, std::vector<Ref<engine::Entity>> items,
                                                    Finished onFinish) {
    for (float moved = 0; moved < dist;) {
        // The last step is cut to what is left: at speed 5 and 0.1 s a frame, a distance of 1.2
        // goes as 0.5, 0.5 and 0.2.
        const float length = std::min(speed * engine::Time::Delta(), dist - moved);
        moved += length;
        Step(length * DirectionVector(conveyorDir), items);
        co_await engine::NextFrame();
    }
    if (onFinish) onFinish();
}

}  // namespace rozized
