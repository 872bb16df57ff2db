#pragma once

#include "platform/engine.h"

namespace rozized {

enum class ConveyorDirection { Left, Right };

/// (1, 0, 0) to the right, (-1, 0, 0) to the left.
engine::Vec3 DirectionVector(ConveyorDirection direction);

/// Draws a belt as a row of equal stripes that scroll and wrap round at its two ends.
class ConveyorLinesController : public engine::Component {
public:
    static void Describe(engine::Type<ConveyorLinesController>& type);

    void MoveLines(engine::Vec3 moveDelta, ConveyorDirection dir);
    void MoveLines(engine::Vec3 moveDelta);

    const std::vector<engine::Ref<engine::Entity>>& Lines() const { return conveyorLines; }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void SpawnLines();
    void Wrap(engine::Entity& line);

    bool autoMove = false;
    float speed = 5;
    ConveyorDirection moveDir = ConveyorDirection::Left;
    float linesSpacing = 0.5f;
    engine::Ref<engine::Entity> leftPos, rightPos, container;
    engine::Template<engine::Entity> conveyorLinePrefab;

    std::vector<engine::Ref<engine::Entity>> conveyorLines;
    std::vector<engine::Entity*> linesToMove;
};

/// Moves a belt, and whatever lies on it, for a time or over a distance, and then says so.
class ConveyorController : public engine::Component {
public:
    using Finished = std::function<void()>;

    static void Describe(engine::Type<ConveyorController>& type);

    /// Answers the time the move will take. A move cancels the one before it, whose callback then never runs.
    float MoveDistance(ConveyorDirection dir, float dist, std::vector<engine::Ref<engine::Entity>> itemsToMove,
                       Finished onFinish = {});
    float MoveDistance(ConveyorDirection dir, float dist, Finished onFinish = {}) {
        return MoveDistance(dir, dist, {}, std::move(onFinish));
    }
    void Move(ConveyorDirection dir, float duration, std::vector<engine::Ref<engine::Entity>> itemsToMove,
              Finished onFinish = {});
    void Move(ConveyorDirection dir, float duration, Finished onFinish = {}) {
        Move(dir, duration, {}, std::move(onFinish));
    }
    bool IsMoving() const { return static_cast<bool>(moveCoroutine); }

private:
    engine::Routine MoveForDuration(float duration, std::vector<engine::Ref<engine::Entity>> items, Finished onFinish);
    engine::Routine MoveForDistance(float dist, std::vector<engine::Ref<engine::Entity>> items, Finished onFinish);
    void Step(engine::Vec3 delta, const std::vector<engine::Ref<engine::Entity>>& items);

    float speed = 5;
    engine::Ref<ConveyorLinesController> conveyorLines;
    engine::RoutineHandle moveCoroutine;
    ConveyorDirection conveyorDir = ConveyorDirection::Left;
};

}  // namespace rozized
