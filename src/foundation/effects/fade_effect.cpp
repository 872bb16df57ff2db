/*
 * Both ways of asking for a fade, by state or by direction, pick a target alpha and end in
 * AnimateFade. That holds a single tween, so the latest request wins and carries on from the alpha
 * the sprite has at that moment.
 */
#include "foundation/effects/fade_effect.h"

#include "platform/render/sprite_renderer.h"

namespace rozized {

ENGINE_REGISTER(FadeEffect);

void FadeEffect::Describe(engine::Type<FadeEffect>& type) {
    type.Field("animationDuration", &FadeEffect::animationDuration);
    type.Field("tweenType", &FadeEffect::tweenType);
    type.Field("fadeOutAlpha", &FadeEffect::fadeOutAlpha);
    type.Field("fadeInAlpha", &FadeEffect::fadeInAlpha);
    type.Field("sr", &FadeEffect::sr).Wire(engine::Wiring::Self).Required();
}

void FadeEffect::SetEffectActiveState(bool fadeIn, std::function<void()> onFinishAction) {
    SetEffectActiveState(fadeIn, animationDuration, std::move(onFinishAction));
}

void FadeEffect::SetEffectActiveState(bool fadeIn, float duration, std::function<void()> onFinishAction) {
    AnimateFade(fadeIn ? fadeInAlpha : fadeOutAlpha, duration, std::move(onFinishAction));
}

void FadeEffect::FadeIn(float duration, std::function<void()> onFinishAction) {
    AnimateFade(fadeInAlpha, duration, std::move(onFinishAction));
}

void FadeEffect::FadeOut(float duration, std::function<void()> onFinishAction) {
    AnimateFade(fadeOutAlpha, duration, std::move(onFinishAction));
}

void FadeEffect::AnimateFade(float targetAlpha, float duration, std::function<void()> onFinishAction) {
    tween.Cancel();
    // The callback runs before this call returns, so a caller must have its own state ready by
    // then.
    if (duration == 0) {
        sr->SetAlpha(targetAlpha);
        if (onFinishAction) onFinishAction();
        return;
    }
    // At a duration of 2, going from 0.25 to 1 takes 0.75 * 2 = 1.5 s. With no way to go the full
    // duration is kept, so the callback still comes after a wait.
    const float distance = std::abs(targetAlpha - sr->Alpha());
    tween = engine::Tween::Alpha(*sr, targetAlpha, distance == 0 ? duration : distance * duration)
                .SetEase(tweenType)
                .OnComplete(std::move(onFinishAction));
}

}  // namespace rozized
