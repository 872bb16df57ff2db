#pragma once

#include "items/location/input_handler.h"
#include "platform/motion/fling.h"
#include "platform/scene/singleton_behaviour.h"

namespace rozized {

/// Turns the round world of the map under a finger, and lets it glide on after a flick. Angles are in degrees,
/// clockwise from straight above the pivot.
class MapRotationController : public engine::SingletonBehaviour<MapRotationController>, public engine::PointerHandler {
public:
    static constexpr float RESET_DURATION = 0.5f;
    static constexpr float BASE_ASPECT_RATIO = 16.0f / 9;

    static void Describe(engine::Type<MapRotationController>& type);

    void OnPointerDown(const engine::PointerEvent& event) override { StartRotation(event); }
    void OnPointerUp(const engine::PointerEvent&) override { StopRotation(true); }

    /// With the turn of one frame, when that is a brisk one.
    engine::Event<float> OnMapRotated;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void InitializeBounds(float aspectRatio);
    void StartRotation(const engine::PointerEvent& event);
    void FollowFinger();
    void StopRotation(bool allowInertia);
    float CalculateInertia() const;
    engine::Routine TurnBack();
    void SetAngle(float angle);
    float AngleOf(engine::Vec2 point) const;

    float inertiaStrength = 0.25f;
    float trackDeltasFor = 0.1f;
    float resetSwipeAfter = 0.15f;
    float maxInertia = 40;
    float minSwipeDistance = 1;
    float inertiaMinTweenDuration = 0.6f;
    float inertiaMaxTweenDuration = 1;
    float inertiaTweenDuration = 8;
    engine::Ease tweenType = engine::Ease::OutQuad;
    engine::Ref<engine::Entity> mapRoot;
    engine::Vec3 pivot{};
    /// On a 16:9 screen in content; narrowed at run time for other shapes.
    float minAngle = -30, maxAngle = 30;
    float circleRadius = 60;
    float mapRotationDeltaForAction = 0.3f;
    float rotationSpeed = 90;

    bool isRotating = false;
    float currentAngle = 0, targetAngle = 0, initialAngle = 0;
    float initialMinAngle = 0, initialMaxAngle = 0;
    engine::Vec2 prevPos{};
    /// In degrees.
    engine::SwipeTracker swipe;
    InputHandler inputHandler;
    engine::RoutineHandle resetCoroutine;
    engine::Tween glide;
};

}  // namespace rozized
