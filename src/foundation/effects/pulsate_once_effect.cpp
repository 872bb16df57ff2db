/*
 * Chains two tweens, out to `scaleMultiplier` and back to 1, through the completion callback of
 * the first; `onFinish` goes to the second.
 */
#include "foundation/effects/pulsate_once_effect.h"

namespace rozized {

ENGINE_REGISTER(PulsateOnceEffect);

void PulsateOnceEffect::Describe(engine::Type<PulsateOnceEffect>& type) {
    type.Field("defaultDuration", &PulsateOnceEffect::defaultDuration);
    type.Field("scaleMultiplier", &PulsateOnceEffect::scaleMultiplier);
    type.Field("targetGO", &PulsateOnceEffect::targetGO);
    type.Field("curve", &PulsateOnceEffect::curve);
}

void PulsateOnceEffect::PlayEffect(float duration, std::function<void()> onFinish) {
    tween.Cancel();
    // A duration of 0.5 gives 0.25 s each way. The component may be gone when the first half ends,
    // hence the checked reference.
    ScaleTo(scaleMultiplier, duration / 2, [self = engine::Ref(this), duration, onFinish] {
        if (self) self->ScaleTo(1, duration / 2, onFinish);
    });
}

void PulsateOnceEffect::PlayEffect(float duration, float scaleMult, std::function<void()> onFinish) {
    // Must be stored before the call, which reads it for the first half.
    scaleMultiplier = scaleMult;
    PlayEffect(duration, std::move(onFinish));
}

void PulsateOnceEffect::ScaleTo(float scale, float duration, std::function<void()> then) {
    tween = engine::Tween::Scale(targetGO ? *targetGO : GetEntity(), engine::Vec3(scale), duration)
                .SetEase(curve)
                .OnComplete(std::move(then));
}

}  // namespace rozized
