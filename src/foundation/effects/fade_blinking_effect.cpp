/*
 * FadeIn and FadeOut start each other on completion, which makes the endless blink, and a separate
 * delay ends it through StopBlinking. The fades share one tween, so a new fade takes the place of
 * the running one. Lengths are scaled by how far the sprite still has to go, which keeps the pace
 * even when a fade starts midway.
 */
#include "foundation/effects/fade_blinking_effect.h"

#include "platform/render/sprite_renderer.h"

namespace rozized {

ENGINE_REGISTER(FadeBlinkingEffect);

void FadeBlinkingEffect::Describe(engine::Type<FadeBlinkingEffect>& type) {
    type.Field("spriteToFade", &FadeBlinkingEffect::spriteToFade).Wire(engine::Wiring::Children).Required();
    type.Field("blinkingDuration", &FadeBlinkingEffect::blinkingDuration);
    type.Field("blinkFrequency", &FadeBlinkingEffect::blinkFrequency);
    type.Field("fadeInOutRatio", &FadeBlinkingEffect::fadeInOutRatio);
    type.Field("maxAlpha", &FadeBlinkingEffect::maxAlpha);
    type.Field("minAlpha", &FadeBlinkingEffect::minAlpha);
    type.Method("StartBlinking", &FadeBlinkingEffect::StartBlinking);
    type.Method("StopBlinking", &FadeBlinkingEffect::StopBlinking);
}

void FadeBlinkingEffect::StartBlinking() {
    blinkingTween.Cancel();
    spriteToFade->GetEntity().SetActive(true);
    FadeIn();
    // The delay runs beside the fades, so the stop can come in the middle of one.
    if (blinkingDuration != -1)
        blinkingTween = engine::Tween::Delay(this, blinkingDuration, [this] { StopBlinking(); });
}

void FadeBlinkingEffect::StopBlinking() {
    blinkingTween.Cancel();
    // Replacing the running fade breaks the chain between FadeIn and FadeOut. With a ratio of 0.5,
    // a `blinkFrequency` of 2 and the sprite halfway up, the closing fade takes 0.5 * 0.5 * 2 =
    // 0.5 s.
    Fade(minAlpha, Progress() * (1 - fadeInOutRatio) * blinkFrequency,
         [this] { spriteToFade->GetEntity().SetActive(false); });
}

void FadeBlinkingEffect::FadeIn() {
    Fade(maxAlpha, (1 - Progress()) * fadeInOutRatio * blinkFrequency, [this] { FadeOut(); });
}

void FadeBlinkingEffect::FadeOut() {
    // Takes its full share without asking Progress, because it starts only when FadeIn has reached
    // `maxAlpha`.
    Fade(minAlpha, (1 - fadeInOutRatio) * blinkFrequency, [this] { FadeIn(); });
}

void FadeBlinkingEffect::Fade(float alpha, float duration, std::function<void()> then) {
    fadeTween.Cancel();
    fadeTween = engine::Tween::Value(this, spriteToFade->Alpha(), alpha, duration, [this](float value) {
                    spriteToFade->SetAlpha(value);
                }).OnComplete(std::move(then));
}

float FadeBlinkingEffect::Progress() const { return engine::InverseLerp(minAlpha, maxAlpha, spriteToFade->Alpha()); }

}  // namespace rozized
