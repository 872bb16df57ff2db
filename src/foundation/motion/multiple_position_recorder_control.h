#pragma once

#include "foundation/motion/position_recorder.h"

namespace rozized {

/// Drives several recorders as one. A callback runs once, when the last of them has arrived.
class MultiplePositionRecorderControl : public engine::Component {
public:
    static void Describe(engine::Type<MultiplePositionRecorderControl>& type);

    void SetToInitial();
    void SetToTarget();
    void AnimateToTarget(std::function<void()> onFinishAction = {});
    void AnimateToTarget(float duration, std::function<void()> onFinishAction = {});
    void AnimateToInitial(std::function<void()> onFinishAction = {});
    void AnimateToInitial(float duration, std::function<void()> onFinishAction = {});

private:
    void Animate(bool toTarget, std::optional<float> duration, std::function<void()> onFinishAction);

    std::vector<engine::Ref<PositionRecorder>> positionRecorders;
};

}  // namespace rozized
