/*
 * Keeps two local poses and brings its object to either, at once through Snap or over time through
 * Animate. The public animation methods choose the direction and the duration, and Animate
 * replaces the three tweens for turn, scale and position. The time can shrink with the way that is
 * left, so a drawer reversed halfway needs half of it.
 */
#include "foundation/motion/position_recorder.h"

#include "foundation/helpers/transform_extensions.h"
#include "foundation/motion/path_math.h"

namespace rozized {

ENGINE_REGISTER(PositionRecorder);

void PositionRecorder::Describe(engine::Type<PositionRecorder>& type) {
    type.Field("animationDuration", &PositionRecorder::animationDuration);
    type.Field("tweenType", &PositionRecorder::tweenType);
    type.Field("ignoreTimeAdjustments", &PositionRecorder::ignoreTimeAdjustments);
    type.Field("initialPos", &PositionRecorder::initialPos);
    type.Field("initialRot", &PositionRecorder::initialRot);
    type.Field("initialScale", &PositionRecorder::initialScale);
    type.Field("targetPos", &PositionRecorder::targetPos);
    type.Field("targetRot", &PositionRecorder::targetRot);
    type.Field("targetScale", &PositionRecorder::targetScale);
    type.Method("SetToInitial", &PositionRecorder::SetToInitial);
    type.Method("SetToTarget", &PositionRecorder::SetToTarget);
}

void PositionRecorder::OnWire() {
    // Just the position is picked up from the object. A rotation or scale left out stays at 0 or 1
    // and is written with the pose. Target() falls back on this position too.
    if (!initialPos) initialPos = GetEntity().LocalPosition();
}

void PositionRecorder::AnimateToTarget(std::function<void()> onFinishAction) {
    AnimateToTarget(animationDuration, std::move(onFinishAction));
}

void PositionRecorder::AnimateToTarget(float duration, std::function<void()> onFinishAction) {
    Animate(Initial(), Target(), duration, std::move(onFinishAction));
}

void PositionRecorder::AnimateToInitial(std::function<void()> onFinishAction) {
    AnimateToInitial(animationDuration, std::move(onFinishAction));
}

void PositionRecorder::AnimateToInitial(float duration, std::function<void()> onFinishAction) {
    Animate(Target(), Initial(), duration, std::move(onFinishAction));
}

void PositionRecorder::CancelPositionAnimation() {
    for (const engine::Tween& tween : tweens) tween.Cancel();
}

void PositionRecorder::Snap(const Pose& pose) {
    TransformExtensions::SetLocalPosition(GetEntity(), pose.position);
    GetEntity().SetLocalEulerAngles(pose.angles);
    GetEntity().SetLocalScale(pose.scale);
}

void PositionRecorder::Animate(const Pose& from, const Pose& to, float duration, std::function<void()> onFinishAction) {
    // `from` serves this estimate alone; the tweens are given no starting pose.
    if (adjustDuration && !ignoreTimeAdjustments) duration = RemainingDuration(from, to, duration);
    // The earlier tweens must stop first, or two sets would pull the same object towards different
    // poses.
    CancelPositionAnimation();
    // The move is last, so that the whole pose has arrived when the callback runs.
    tweens = {
        engine::Tween::RotateLocal(GetEntity(), to.angles, duration).SetEase(tweenType),
        engine::Tween::Scale(GetEntity(), to.scale, duration).SetEase(tweenType),
        engine::Tween::MoveLocal(GetEntity(), to.position, duration)
            .SetEase(tweenType)
            .OnComplete(std::move(onFinishAction)),
    };
}

float PositionRecorder::RemainingDuration(const Pose& from, const Pose& to, float duration) const {
    const auto turnToEnd = [&](engine::Vec3 angles) {
        // Angles become offsets from the end, so that crossing 360 does not look like a long way:
        // 350 with an end of 0 is 10 away, not 350.
        for (int axis = 0; axis < 3; ++axis) angles[axis] = engine::DeltaAngle(angles[axis], to.angles[axis]);
        return angles;
    };
    // A part of the pose that does not change says nothing about how far along the object is.
    std::optional<float> longest;
    const auto consider = [&](engine::Vec3 current, engine::Vec3 start, engine::Vec3 end) {
        if (start == end) return;
        // The part with the most left decides: 0.3 s for the move and 0.5 s for the turn give 0.5
        // s for the whole pose.
        longest = std::max(longest.value_or(0), PathMath::GetRemainingPathDuration(current, start, end, duration));
    };
    consider(GetEntity().LocalPosition(), from.position, to.position);
    consider(turnToEnd(GetEntity().LocalEulerAngles()), turnToEnd(from.angles), engine::Vec3(0));
    // Scale is not weighed, so a change of scale alone takes the full duration.
    return longest.value_or(duration);
}

}  // namespace rozized
