#pragma once

#include "platform/engine.h"

namespace rozized {

/// Makes an object tremble around its place.
class ShakeEffect : public engine::Component {
public:
    static void Describe(engine::Type<ShakeEffect>& type);

    void PlayShakeEffect();
    /// Leaves the object where the last frame put it.
    void StopShakeEffect() { Stop(shaking); }
    void SetShakeDuration(float seconds) { duration = seconds; }
    /// While active, the shake lasts whatever its duration.
    void SetShakeActiveState(bool isActive);

private:
    void OnCreate() override { OriginalPosition(); }
    engine::Vec3 OriginalPosition();
    engine::Routine Shake();
    engine::Entity& Target() const { return shakeObject ? *shakeObject : GetEntity(); }

    engine::Ref<engine::Entity> shakeObject;
    /// 0 shakes until stopped.
    float duration = 0;
    float frequency = 15;
    float shakeMagnitude = 0.02f;
    bool shakeActiveCondition = false;
    std::optional<engine::Vec3> originalPos;
    engine::RoutineHandle shaking;
};

}  // namespace rozized
