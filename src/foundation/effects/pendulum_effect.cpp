/*
 * A routine sets the angle once a frame from a sine wave whose height shrinks over time. By
 * duration the height falls in a straight line to nothing; by number of swings it drops in steps
 * towards `lastAmplitude`. Playing again stops the running swing and starts from the straight
 * position.
 */
#include "foundation/effects/pendulum_effect.h"

namespace rozized {

ENGINE_REGISTER(PendulumEffect);

void PendulumEffect::Describe(engine::Type<PendulumEffect>& type) {
    type.Field("rotateObject", &PendulumEffect::rotateObject);
    type.Field("type", &PendulumEffect::pendulumType);
    type.Field("duration", &PendulumEffect::duration);
    type.Field("swingsAmount", &PendulumEffect::swingsAmount);
    type.Field("lastAmplitude", &PendulumEffect::lastAmplitude);
    type.Field("amplitude", &PendulumEffect::amplitude);
    type.Field("speed", &PendulumEffect::speed);
    type.Method("PlayPendulumEffect", &PendulumEffect::PlayPendulumEffect);
}

void PendulumEffect::PlayPendulumEffect() {
    Stop(swinging);
    SetAngle(0);
    // Both are divisors further on: the speed in the length of the swings, the amplitude in the
    // ratio between swings.
    if (amplitude == 0 || speed == 0) return;
    swinging = Start(pendulumType == PendulumType::UseDuration
                         ? Swing(duration, 0)
                         : Swing(swingsAmount * glm::pi<float>() / speed, lastAmplitude));
}

engine::Routine PendulumEffect::Swing(float seconds, float endAmplitude) {
    for (float t = 0; t < seconds;) {
        t += engine::Time::Delta();
        // In steps, with 2 swings from 40 towards 10 degrees, the first has share 1 and the second
        // 0.25^0.5 = 0.5, so 20 degrees. The share changes as the sine crosses zero, so the angle
        // does not jump.
        const float share = endAmplitude == 0 ? 1 - engine::Clamp01(t / seconds)
                                              : std::pow(std::abs(endAmplitude / amplitude),
                                                         std::floor(t / seconds * swingsAmount) / swingsAmount);
        SetAngle(amplitude * share * std::sin(speed * t));
        co_await engine::NextFrame();
    }
    SetAngle(0);
}

void PendulumEffect::SetAngle(float degrees) {
    (rotateObject ? *rotateObject : GetEntity()).SetEulerAngles({0, 0, degrees});
}

}  // namespace rozized
