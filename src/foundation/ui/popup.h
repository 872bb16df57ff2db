#pragma once

#include "platform/engine.h"

namespace rozized {

/// Springs its object up from nothing, also while the game is paused.
class Popup : public engine::Component {
public:
    static void Describe(engine::Type<Popup>& type);

    void ScaleUp();
    void ScaleDown() { ScaleTo(engine::Vec3(0)); }
    void CancelScale() { tween.Cancel(); }
    float GetDelay() const { return delay; }
    void SetDelay(float seconds) { delay = seconds; }
    void SetScaleDuration(float seconds) { scaleDuration = seconds; }
    void AddOnCompleteListener(std::function<void()> action) { onScaled.Add(this, std::move(action)); }
    /// Handlers that are bound in content stay.
    void RemoveListeners() { onScaled.Clear(); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void ScaleTo(engine::Vec3 scale);

    float scaleDuration = 0.65f;
    float delay = 0;
    bool autoStart = true;
    /// The scale is zeroed once, at the start, in place of before each ScaleUp.
    bool setZeroScaleOnce = false;
    engine::Calls onFinishScale;
    engine::Event<> onScaled;
    engine::Vec3 initialScale{1};
    engine::Tween tween;
};

}  // namespace rozized
