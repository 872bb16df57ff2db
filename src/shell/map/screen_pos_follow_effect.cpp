/*
 * Holds an entity at a fixed viewport position. When the intro state becomes Map, Initialize
 * records where the entity stands in the camera's view; from then on each late update moves it
 * towards the world point that now lies there, and can tilt it by the distance it moved.
 */
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/render/camera.h"
#include "shell/map/intro_manager.h"

namespace rozized {

/// Once the map is shown, keeps its place on the screen whatever the camera, its parent or the screen's shape do.
class ScreenPosFollowEffect : public engine::Component {
public:
    static void Describe(engine::Type<ScreenPosFollowEffect>& type) {
        type.Field("instantMove", &ScreenPosFollowEffect::instantMove);
        type.Field("followSpeed", &ScreenPosFollowEffect::followSpeed);
        type.Field("shouldRotate", &ScreenPosFollowEffect::shouldRotate);
        type.Field("maxRotationAngle", &ScreenPosFollowEffect::maxRotationAngle);
        type.Field("rotationSpeed", &ScreenPosFollowEffect::rotationSpeed);
        type.Field("rotationSensitivity", &ScreenPosFollowEffect::rotationSensitivity);
        type.Field("mainCamera", &ScreenPosFollowEffect::mainCamera).Required();
    }

private:
    void OnStart() override {
        IntroManager* intro = IntroManager::Instance();
        if (!intro) return engine::LogError("IntroManager.Instance is null", this);
        intro->OnIntroStateChanged.Add(this, &ScreenPosFollowEffect::Initialize);
        // The map may already be showing by now, in which case no further change of state would
        // trigger the capture.
        Initialize(intro->State());
    }

    void Initialize(IntroState state) {
        if (state != IntroState::Map) return;
        previousPosition = Position();
        normalizedScreenPos = mainCamera->WorldToViewport(previousPosition);
    }

    void OnLateUpdate() override {
        // Empty until the map is first shown. Leaving the map does not clear it, and coming back
        // records the place anew.
        if (!normalizedScreenPos) return;
        const engine::Vec3 target(mainCamera->ViewportToWorld(*normalizedScreenPos), previousPosition.z);
        GetEntity().SetPosition(
            engine::Lerp(Position(), target, instantMove ? 1 : followSpeed * engine::Time::Delta()));
        if (shouldRotate) Tilt(Position() - previousPosition);
        previousPosition = Position();
    }

    void Tilt(engine::Vec3 movement) const {
        const float delta = engine::Time::Delta();
        const bool moving = glm::dot(movement, movement) > 1e-4f && delta > 0;
        // The lean grows with the movement and with its speed: 0.1 units to the right in 0.02 s at
        // a sensitivity of 4 give 0.1 * 0.1 / 0.02 * 4 = 2 degrees, applied below with the sign
        // reversed. The test on delta also avoids a division by zero.
        const float lean = moving ? movement.x * glm::length(movement) / delta * rotationSensitivity : 0;
        const float angle = GetEntity().EulerAngles().z;
        const float turn = engine::DeltaAngle(angle, -engine::Clamp(lean, -maxRotationAngle, maxRotationAngle));
        GetEntity().SetEulerAngles({0, 0, angle + turn * engine::Clamp01(rotationSpeed * delta)});
    }

    bool instantMove = false;
    // A share of the remaining distance per second, not units per second; unused when instantMove
    // is set.
    float followSpeed = 2;
    bool shouldRotate = false;
    float maxRotationAngle = 15;
    float rotationSpeed = 5;
    float rotationSensitivity = 4;
    engine::Ref<engine::Camera> mainCamera;

    std::optional<engine::Vec2> normalizedScreenPos;
    engine::Vec3 previousPosition{};
};
ENGINE_REGISTER(ScreenPosFollowEffect);

}  // namespace rozized
