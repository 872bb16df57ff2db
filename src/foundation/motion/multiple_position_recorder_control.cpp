/*
 * Sends one order to a list of recorders and joins their separate arrivals into a single callback.
 * The public animation methods differ in direction and in whether a duration is given; all end in
 * Animate, which leaves the movement itself to the recorders.
 */
#include "foundation/motion/multiple_position_recorder_control.h"

namespace rozized {

ENGINE_REGISTER(MultiplePositionRecorderControl);

void MultiplePositionRecorderControl::Describe(engine::Type<MultiplePositionRecorderControl>& type) {
    type.Field("positionRecorders", &MultiplePositionRecorderControl::positionRecorders).Wire(engine::Wiring::Children);
    type.Shorthand("positionRecorders");
    type.Method("SetToInitial", &MultiplePositionRecorderControl::SetToInitial);
    type.Method("SetToTarget", &MultiplePositionRecorderControl::SetToTarget);
}

void MultiplePositionRecorderControl::SetToInitial() {
    for (const auto& recorder : positionRecorders) recorder->SetToInitial();
}

void MultiplePositionRecorderControl::SetToTarget() {
    for (const auto& recorder : positionRecorders) recorder->SetToTarget();
}

void MultiplePositionRecorderControl::AnimateToTarget(std::function<void()> onFinishAction) {
    Animate(true, {}, std::move(onFinishAction));
}

void MultiplePositionRecorderControl::AnimateToTarget(float duration, std::function<void()> onFinishAction) {
    Animate(true, duration, std::move(onFinishAction));
}

void MultiplePositionRecorderControl::AnimateToInitial(std::function<void()> onFinishAction) {
    Animate(false, {}, std::move(onFinishAction));
}

void MultiplePositionRecorderControl::AnimateToInitial(float duration, std::function<void()> onFinishAction) {
    Animate(false, duration, std::move(onFinishAction));
}

void MultiplePositionRecorderControl::Animate(bool toTarget, std::optional<float> duration,
                                              std::function<void()> onFinishAction) {
    // Each recorder gets a copy of this lambda, but the copies share one counter through the
    // pointer. It holds the full count before the first recorder starts, so one that arrives at
    // once cannot set off the callback early. With three recorders it goes 2, 1, 0, and the third
    // arrival calls.
    const auto arrive = [underWay = std::make_shared<std::size_t>(positionRecorders.size()), onFinishAction] {
        if (--*underWay == 0 && onFinishAction) onFinishAction();
    };
    for (const auto& recorder : positionRecorders) {
        // Without a given duration each recorder keeps its own, so they may arrive at different
        // times.
        const float seconds = duration.value_or(recorder->AnimationDuration());
        if (toTarget) {
            recorder->AnimateToTarget(seconds, arrive);
        } else {
            recorder->AnimateToInitial(seconds, arrive);
        }
    }
}

}  // namespace rozized
