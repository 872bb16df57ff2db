#pragma once

#include "platform/engine.h"

namespace rozized {

/// Swings an object about its pivot, less each time, until it hangs straight.
class PendulumEffect : public engine::Component {
public:
    static void Describe(engine::Type<PendulumEffect>& type);

    enum class PendulumType { UseDuration, UseSwingsAmount };

    void PlayPendulumEffect();

private:
    engine::Routine Swing(float seconds, float endAmplitude);
    void SetAngle(float degrees);

    /// This object when left out.
    engine::Ref<engine::Entity> rotateObject;
    PendulumType pendulumType = PendulumType::UseDuration;
    float duration = 0;
    float swingsAmount = 0;
    /// Both in degrees.
    float lastAmplitude = 1;
    float amplitude = 0;
    /// In radians a second.
    float speed = 0;
    engine::RoutineHandle swinging;
};

}  // namespace rozized
