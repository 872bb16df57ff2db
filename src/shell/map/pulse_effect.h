#pragma once

#include "platform/engine.h"

namespace rozized {

/// Swells now and then to invite a tap, and gives way under a finger.
class PulseEffect : public engine::Component {
public:
    static void Describe(engine::Type<PulseEffect>& type);

    void PressDown();
    /// Waits for the way down to end.
    void PressUp();

private:
    void OnStart() override;
    void OnUpdate() override;
    void Release();
    void CancelTweens();
    engine::Tween ScaleTo(engine::Vec3 factor, float duration);

    float idleScaleSpeed = 0.4f;
    engine::Vec3 idleTargetScale{1.04f, 1.07f, 1};
    float minTime = 2;
    float maxTime = 6;
    float pressScaleSpeed = 0.1f;
    float pressDownFactor = 0.93f;

    engine::Vec3 originalScale{1};
    float timer = 0;
    bool isPressed = false;
    bool pendingPressUp = false;
    engine::Tween idleTween, pressTween;
};

}  // namespace rozized
