#pragma once

#include "platform/engine.h"

namespace rozized {

/// Snaps or moves its object between two local poses, as a drawer or a lid does.
class PositionRecorder : public engine::Component {
public:
    static void Describe(engine::Type<PositionRecorder>& type);

    /// Neither cancels a running animation.
    void SetToInitial() { Snap(Initial()); }
    void SetToTarget() { Snap(Target()); }
    void AnimateToTarget(std::function<void()> onFinishAction = {});
    void AnimateToTarget(float duration, std::function<void()> onFinishAction = {});
    void AnimateToInitial(std::function<void()> onFinishAction = {});
    void AnimateToInitial(float duration, std::function<void()> onFinishAction = {});
    void CancelPositionAnimation();

    /// While on, an animation that starts part of the way takes that much less time.
    bool AdjustDuration() const { return adjustDuration; }
    void SetAdjustDuration(bool adjust) { adjustDuration = adjust; }
    float AnimationDuration() const { return animationDuration; }

private:
    struct Pose {
        engine::Vec3 position, angles, scale;
    };

    void OnWire() override;
    Pose Initial() const { return {initialPos.value_or(engine::Vec3(0)), initialRot, initialScale}; }
    Pose Target() const { return {targetPos.value_or(Initial().position), targetRot, targetScale}; }
    void Snap(const Pose& pose);
    void Animate(const Pose& from, const Pose& to, float duration, std::function<void()> onFinishAction);
    float RemainingDuration(const Pose& from, const Pose& to, float duration) const;

    float animationDuration = 1;
    engine::Ease tweenType = engine::Ease::Linear;
    bool ignoreTimeAdjustments = false;
    bool adjustDuration = true;
    /// A position that content leaves out is the one at which it places the object.
    std::optional<engine::Vec3> initialPos, targetPos;
    engine::Vec3 initialRot{0}, targetRot{0};
    engine::Vec3 initialScale{1}, targetScale{1};
    std::array<engine::Tween, 3> tweens;
};

}  // namespace rozized
