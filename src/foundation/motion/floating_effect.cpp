/*
 * Moves an object about its home, the local position it has when created. One component chains
 * tweens, the end of one starting the next, until it is disabled; the other samples noise on each
 * update. Both pass their offset to PlaceAt, which applies the limits.
 */
#include "foundation/motion/floating_effect.h"

#include "foundation/helpers/transform_extensions.h"

namespace rozized {

ENGINE_REGISTER(FloatingEffect);
ENGINE_REGISTER(FloatingEffectPerlin);

void FloatingBase::Describe(engine::Type<FloatingBase>& type) {
    type.Field("amplitude", &FloatingBase::amplitude);
    type.Field("frequency", &FloatingBase::frequency);
    type.Field("useXClamp", &FloatingBase::useXClamp);
    type.Field("xClamp", &FloatingBase::xClamp);
    type.Field("useYClamp", &FloatingBase::useYClamp);
    type.Field("yClamp", &FloatingBase::yClamp);
}

engine::Vec3 FloatingBase::PlaceAt(engine::Vec2 offset) const {
    // Depth comes from the object as it is now, so a change of z made elsewhere survives.
    engine::Vec3 place(initial + offset, GetEntity().LocalPosition().z);
    // The limits bound the final local position, not the offset: home 3, offset 2 and limits 0 to
    // 4 give 4.
    if (useXClamp) place.x = engine::Clamp(place.x, xClamp.x, xClamp.y);
    if (useYClamp) place.y = engine::Clamp(place.y, yClamp.x, yClamp.y);
    return place;
}

void FloatingEffect::Describe(engine::Type<FloatingEffect>& type) {
    type.Base<FloatingBase>();
    type.Field("amplitudeRange", &FloatingEffect::amplitudeRange);
}

void FloatingEffect::MoveOn() {
    // With an amplitude of 2 and a range of 0.5, each axis draws from -1 to 2.
    const auto draw = [this] { return engine::Random::Range(-amplitude * amplitudeRange, amplitude); };
    movement = engine::Tween::MoveLocal(GetEntity(), PlaceAt({draw(), draw()}), 2 / frequency)
                   .SetEase(engine::Ease::InOutSine)
                   .SetRealTime()
                   .OnComplete([this] { MoveOn(); });
}

void FloatingEffectPerlin::OnCreate() {
    FloatingBase::OnCreate();
    // The drift goes up from home, so home moves to the lower limit.
    if (useYClamp) initial.y = yClamp.x;
    AdjustPosition();
}

void FloatingEffectPerlin::OnUpdate() {
    // A slow frame must not make the object jump.
    constexpr float kLongestStep = 0.017f;
    // A frame of 0.1 s moves the noise on by 0.017 s.
    noiseTime += std::min(engine::Time::UnscaledDelta(), kLongestStep);
    AdjustPosition();
}

void FloatingEffectPerlin::AdjustPosition() {
    const float t = noiseTime * frequency;
    TransformExtensions::SetLocalPosition(
        GetEntity(), PlaceAt(amplitude * engine::Vec2(engine::PerlinNoise(t, 0), engine::PerlinNoise(0, t))));
}

}  // namespace rozized
