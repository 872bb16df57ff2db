/*
 * A routine turns the object a little each frame and has no end of its own; StopRotate ends it.
 * Speed, axis and space are read anew each frame, so a change shows on the next turn.
 */
#include "foundation/effects/rotate_around_self_effect.h"

namespace rozized {

ENGINE_REGISTER(RotateAroundSelfEffect);

void RotateAroundSelfEffect::Describe(engine::Type<RotateAroundSelfEffect>& type) {
    type.Field("rotateOnStart", &RotateAroundSelfEffect::rotateOnStart);
    type.Field("speed", &RotateAroundSelfEffect::speed);
    type.Field("useLocalSpace", &RotateAroundSelfEffect::useLocalSpace);
    type.Field("rotateAxis", &RotateAroundSelfEffect::rotateAxis);
    type.Method("StartRotate", &RotateAroundSelfEffect::StartRotate);
    type.Method("StopRotate", &RotateAroundSelfEffect::StopRotate);
    type.Method("SetActiveEffectState", &RotateAroundSelfEffect::SetActiveEffectState);
}

void RotateAroundSelfEffect::StartRotate() {
    // Two routines at once would add up to double the speed.
    StopRotate();
    spinning = Start(Spin());
}

void RotateAroundSelfEffect::OnStart() {
    if (rotateOnStart) StartRotate();
}

engine::Routine RotateAroundSelfEffect::Spin() {
    engine::Entity& entity = GetEntity();
    while (true) {
        // At 90 degrees a second, a frame of 0.02 s turns 1.8 degrees.
        const engine::Quat turn =
            glm::angleAxis(glm::radians(speed * engine::Time::Delta()), glm::normalize(rotateAxis));
        if (useLocalSpace) {
            // Multiplied on the right, the turn is about the object's own axis; on the left,
            // below, about the world's. Normalizing keeps rounding errors from building up over
            // many frames.
            entity.SetLocalRotation(glm::normalize(entity.LocalRotation() * turn));
        } else {
            entity.SetRotation(glm::normalize(turn * entity.Rotation()));
        }
        co_await engine::NextFrame();
    }
}

}  // namespace rozized
