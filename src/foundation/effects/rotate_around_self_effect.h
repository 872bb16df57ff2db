/*
 * Holds the settings of an endless spin and the handle of the one routine that carries it out.
 */
#pragma once

#include "platform/engine.h"

namespace rozized {

/// Spins its object.
class RotateAroundSelfEffect : public engine::Component {
public:
    static void Describe(engine::Type<RotateAroundSelfEffect>& type);

    void StartRotate();
    void StopRotate() { Stop(spinning); }
    void SetActiveEffectState(bool isActive) { isActive ? StartRotate() : StopRotate(); }

private:
    void OnStart() override;
    engine::Routine Spin();

    bool rotateOnStart = false;
    /// In degrees a second.
    float speed = 0;
    bool useLocalSpace = true;
    // The length does not matter, as it is normalized, but it must not be zero, which has no
    // direction.
    engine::Vec3 rotateAxis{0, 0, 1};
    engine::RoutineHandle spinning;
};

}  // namespace rozized
