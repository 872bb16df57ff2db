/*
 * A routine puts the object at its resting place plus a noise offset each frame, and back at rest
 * when the time is up. Offsets are added to the stored place and not to the current one, so the
 * object does not wander off.
 */
#include "foundation/effects/shake_effect.h"

#include "foundation/helpers/transform_extensions.h"

namespace rozized {

ENGINE_REGISTER(ShakeEffect);

void ShakeEffect::Describe(engine::Type<ShakeEffect>& type) {
    type.Field("shakeObject", &ShakeEffect::shakeObject);
    type.Field("duration", &ShakeEffect::duration);
    type.Field("frequency", &ShakeEffect::frequency);
    type.Field("shakeMagnitude", &ShakeEffect::shakeMagnitude);
    type.Method("PlayShakeEffect", &ShakeEffect::PlayShakeEffect);
    type.Method("StopShakeEffect", &ShakeEffect::StopShakeEffect);
}

void ShakeEffect::PlayShakeEffect() {
    // An interrupted shake may have left the object off its place. This also makes sure that
    // `originalPos` is set before Shake reads it.
    TransformExtensions::SetLocalPosition(Target(), OriginalPosition());
    Stop(shaking);
    shaking = Start(Shake());
}

void ShakeEffect::SetShakeActiveState(bool isActive) {
    shakeActiveCondition = isActive;
    if (isActive) {
        PlayShakeEffect();
    } else {
        StopShakeEffect();
    }
}

engine::Vec3 ShakeEffect::OriginalPosition() {
    // Read once and kept, so later shakes return here even if the object has been moved since.
    if (!originalPos) originalPos = Target().LocalPosition();
    return *originalPos;
}

engine::Routine ShakeEffect::Shake() {
    for (float elapsed = 0; shakeActiveCondition || duration == 0 || elapsed < duration;
         elapsed += engine::Time::Delta()) {
        const float t = frequency * engine::Time::Now();
        const engine::Vec2 noise(engine::PerlinNoise(t, 0), engine::PerlinNoise(0, t));
        // Maps noise from 0..1 to -1..1: 0.75 becomes 0.5, which at a magnitude of 0.02 is an
        // offset of 0.01.
        TransformExtensions::SetLocalPosition(Target(),
                                              *originalPos + engine::Vec3((noise * 2.0f - 1.0f) * shakeMagnitude, 0));
        co_await engine::NextFrame();
    }
    TransformExtensions::SetLocalPosition(Target(), *originalPos);
}

}  // namespace rozized
