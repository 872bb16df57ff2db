/*
 * A routine waits out the delay, notes the resting scale and raises `shouldPulsate`; from then on
 * the update scales the object by a sine wave.
 */
#include "foundation/effects/pulsate.h"

namespace rozized {

ENGINE_REGISTER(Pulsate);

void Pulsate::Describe(engine::Type<Pulsate>& type) {
    type.Field("frequency", &Pulsate::frequency);
    type.Field("amplitude", &Pulsate::amplitude);
    type.Field("delay", &Pulsate::delay);
    type.Field("autoStart", &Pulsate::autoStart);
    type.Field("pulsateContainer", &Pulsate::pulsateContainer);
    type.Method("StartPulsateWithDelay", &Pulsate::StartPulsateWithDelay);
    type.Method("StopPulsate", &Pulsate::StopPulsate);
}

void Pulsate::StartPulsate(bool useDelay) {
    if (shouldPulsate) return;
    Stop(starting);
    starting = Start(Begin(useDelay));
}

void Pulsate::UnpausePulsate() {
    isPaused = false;
    // Restarts the wave at sin(0), so the object goes on from its resting scale.
    ResetScaleStartPoint();
}

void Pulsate::StopPulsate() {
    Stop(starting);
    // The flag is up only once `initialScale` is set, which makes the dereference valid.
    if (std::exchange(shouldPulsate, false)) Target().SetLocalScale(*initialScale);
}

void Pulsate::OnEnable() {
    if (autoStart) StartPulsate();
}

void Pulsate::OnUpdate() {
    if (!shouldPulsate || isPaused) return;
    const float wave = std::sin(frequency * (engine::Time::UnscaledNow() - startTime));
    // With an amplitude of 0.1 the scale runs between 0.9 and 1.1 times the resting one.
    Target().SetLocalScale(*initialScale * (1 + amplitude * wave));
}

engine::Routine Pulsate::Begin(bool useDelay) {
    if (useDelay) co_await engine::Seconds(delay);
    if (!initialScale) initialScale = Target().LocalScale();
    ResetScaleStartPoint();
    shouldPulsate = true;
}

}  // namespace rozized
