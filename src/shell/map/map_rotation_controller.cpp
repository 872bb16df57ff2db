/*
 * Turns mapRoot about a pivot within angle limits. A pointer press starts a drag, OnUpdate follows
 * the finger frame by frame, and the release may hand the motion to a glide tween. SetAngle is
 * where the map is moved: currentAngle is what is shown, targetAngle what is wanted, and drag and
 * glide set both together. When the intro state becomes Transition, a timed routine turns the map
 * back to its starting angle; while that or a glide runs, OnUpdate stands aside.
 */
#include "shell/map/map_rotation_controller.h"

#include "platform/render/camera.h"
#include "shell/map/intro_manager.h"
#include "shell/settings/aspect_ratio_listener.h"

namespace rozized {

using engine::Clamp;
using engine::Time;
using engine::Vec2;

ENGINE_REGISTER(MapRotationController);

void MapRotationController::Describe(engine::Type<MapRotationController>& type) {
    type.Field("inertiaStrength", &MapRotationController::inertiaStrength);
    type.Field("trackDeltasFor", &MapRotationController::trackDeltasFor);
    type.Field("resetSwipeAfter", &MapRotationController::resetSwipeAfter);
    type.Field("maxInertia", &MapRotationController::maxInertia);
    type.Field("minSwipeDistance", &MapRotationController::minSwipeDistance);
    type.Field("inertiaMinTweenDuration", &MapRotationController::inertiaMinTweenDuration);
    type.Field("inertiaMaxTweenDuration", &MapRotationController::inertiaMaxTweenDuration);
    type.Field("inertiaTweenDuration", &MapRotationController::inertiaTweenDuration);
    type.Field("tweenType", &MapRotationController::tweenType);
    type.Field("mapRoot", &MapRotationController::mapRoot).Required();
    type.Field("pivot", &MapRotationController::pivot);
    type.Field("minAngle", &MapRotationController::minAngle);
    type.Field("maxAngle", &MapRotationController::maxAngle);
    type.Field("circleRadius", &MapRotationController::circleRadius);
    type.Field("mapRotationDeltaForAction", &MapRotationController::mapRotationDeltaForAction);
    type.Field("rotationSpeed", &MapRotationController::rotationSpeed);
    // The buildings subscribe when they are enabled.
    type.ExecutionOrder(-1);
}

void MapRotationController::OnCreate() {
    SingletonBehaviour::OnCreate();
    // The limits from content are saved before InitializeBounds overwrites minAngle and maxAngle,
    // so a later aspect change scales the originals and not an already narrowed range. The
    // starting angle is read first too, since InitializeBounds may move the map.
    initialMinAngle = minAngle;
    initialMaxAngle = maxAngle;
    initialAngle = currentAngle = targetAngle = AngleOf(mapRoot->Position());
    InitializeBounds(AspectRatioListener::Current());
}

void MapRotationController::OnStart() {
    IntroManager::Instance()->OnIntroStateChanged.Add(this, [this](IntroState state) {
        if (state != IntroState::Transition) return;
        Stop(resetCoroutine);
        resetCoroutine = Start(TurnBack());
    });
    AspectRatioListener::AddAspectChangeCallback(this, [this](float aspect) { InitializeBounds(aspect); });
}

void MapRotationController::InitializeBounds(float aspectRatio) {
    // The smaller of the two ratios keeps the share at or below 1 for wider and narrower screens
    // alike. At 4:3 it is 1.333 / 1.778 = 0.75, so limits of -30 and 30 become -22.5 and 22.5.
    const float share = Clamp(std::min(aspectRatio / BASE_ASPECT_RATIO, BASE_ASPECT_RATIO / aspectRatio), 0.5f, 2);
    minAngle = share * std::min(initialMinAngle, initialMaxAngle);
    maxAngle = share * std::max(initialMinAngle, initialMaxAngle);
    targetAngle = Clamp(targetAngle, minAngle, maxAngle);
    SetAngle(Clamp(currentAngle, minAngle, maxAngle));
}

float MapRotationController::AngleOf(Vec2 point) const {
    // With x before y, atan2 gives 0 straight above the pivot and 90 to its right, which is the
    // inverse of the sine and cosine in SetAngle.
    return glm::degrees(std::atan2(point.x - pivot.x, point.y - pivot.y));
}

void MapRotationController::SetAngle(float angle) {
    currentAngle = angle;
    const float radians = glm::radians(angle);
    mapRoot->SetPosition(pivot + circleRadius * engine::Vec3(std::sin(radians), std::cos(radians), 0));
    mapRoot->SetEulerAngles({0, 0, -angle});
}

void MapRotationController::StartRotation(const engine::PointerEvent& event) {
    // A press halts a glide even when the checks below then refuse the drag.
    if (glide.IsRunning()) {
        glide.Cancel();
        targetAngle = currentAngle;
        swipe.Clear();
    }
    if (IntroManager::Instance()->State() != IntroState::Map || resetCoroutine || isRotating) return;
    const Vec2 finger = engine::Camera::Main()->ScreenToWorld(event.position);
    // Close to the pivot a small move of the finger would sweep a large angle, so a press there
    // starts no drag.
    if (glm::distance(finger, Vec2(pivot)) < minSwipeDistance) return;
    isRotating = true;
    inputHandler.SetTouchId(event);
    swipe.Clear();
    prevPos = finger;
}

void MapRotationController::OnUpdate() {
    if (resetCoroutine || glide.IsRunning()) return;
    if (isRotating) return FollowFinger();
    if (engine::Approximately(currentAngle, targetAngle)) return;
    const float goal = currentAngle + engine::DeltaAngle(currentAngle, targetAngle);
    SetAngle(engine::MoveTowards(currentAngle, goal, rotationSpeed * Time::Delta()));
}

void MapRotationController::FollowFinger() {
    const Vec2 finger = inputHandler.GetWorldPos();
    const float turn = engine::DeltaAngle(AngleOf(prevPos), AngleOf(finger));
    // When Record returns false, prevPos stays as it was, so the next turn is measured from the
    // same point.
    if (!swipe.Record(Time::Delta(), turn, resetSwipeAfter)) return;
    targetAngle = Clamp(targetAngle + turn, minAngle, maxAngle);
    if (std::abs(turn) > mapRotationDeltaForAction) OnMapRotated.Raise(turn);
    prevPos = finger;
    SetAngle(targetAngle);
}

void MapRotationController::StopRotation(bool allowInertia) {
    // isRotating is cleared even where no inertia is allowed, and a release without a drag ends
    // here.
    if (!std::exchange(isRotating, false) || !allowInertia) return;
    const float inertia = CalculateInertia();
    const std::optional<float> duration =
        engine::GlideDuration(inertia, inertiaTweenDuration, inertiaMinTweenDuration, inertiaMaxTweenDuration);
    if (!duration) return;
    glide.Cancel();
    glide = engine::Tween::Value(this, currentAngle, currentAngle + inertia, *duration, [this](float angle) {
                SetAngle(targetAngle = angle);
            }).SetEase(tweenType);
}

float MapRotationController::CalculateInertia() const {
    const auto [time, distance] = swipe.Recent(trackDeltasFor);
    if (time <= 0) return 0;
    // With a strength of 0.25, 12 degrees in 0.1 s ask for a glide of 30. At angle 15 with a limit
    // of 30 only 15 remain, so the glide ends on the limit.
    const float wanted = Clamp(inertiaStrength * distance / time, -maxInertia, maxInertia);
    return Clamp(wanted, minAngle - currentAngle, maxAngle - currentAngle);
}

engine::Routine MapRotationController::TurnBack() {
    glide.Cancel();
    targetAngle = initialAngle;
    const float start = currentAngle, turn = engine::DeltaAngle(start, initialAngle);
    for (float elapsed = 0; elapsed < RESET_DURATION;) {
        elapsed += Time::Delta();
        SetAngle(start + turn * engine::Clamp01(elapsed / RESET_DURATION));
        co_await engine::NextFrame();
    }
    SetAngle(initialAngle);
    swipe.Clear();
}

}  // namespace rozized
