#pragma once

#include "platform/engine.h"

namespace rozized {

/// Makes an object swell and shrink in a steady wave, also while the game is paused.
class Pulsate : public engine::Component {
public:
    static void Describe(engine::Type<Pulsate>& type);

    void StartPulsate(bool useDelay = true);
    void StartPulsateWithDelay() { StartPulsate(true); }
    /// Freezes the scale where it is.
    void PausePulsate() { isPaused = true; }
    void UnpausePulsate();
    /// Also calls off a start that is waiting out its delay.
    void StopPulsate();
    void ResetScaleStartPoint() { startTime = engine::Time::UnscaledNow(); }

private:
    void OnEnable() override;
    void OnDisable() override { StopPulsate(); }
    void OnUpdate() override;
    engine::Routine Begin(bool useDelay);
    engine::Entity& Target() const { return pulsateContainer ? *pulsateContainer : GetEntity(); }

    /// In radians a second.
    float frequency = 5;
    float amplitude = 0.1f;
    float delay = 0;
    bool autoStart = false;
    engine::Ref<engine::Entity> pulsateContainer;
    engine::RoutineHandle starting;
    std::optional<engine::Vec3> initialScale;
    bool shouldPulsate = false;
    bool isPaused = false;
    float startTime = 0;
};

}  // namespace rozized
