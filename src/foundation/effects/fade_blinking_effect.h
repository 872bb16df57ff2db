#pragma once

#include "platform/engine.h"

namespace engine {
class SpriteRenderer;
}

namespace rozized {

/// Shows a sprite, fades it up and down for a while, and hides it again.
class FadeBlinkingEffect : public engine::Component {
public:
    static void Describe(engine::Type<FadeBlinkingEffect>& type);

    void StartBlinking();
    /// Ends with a closing fade.
    void StopBlinking();

private:
    void FadeIn();
    void FadeOut();
    void Fade(float alpha, float duration, std::function<void()> then);
    /// How far up the sprite is, from 0 to 1.
    float Progress() const;

    engine::Ref<engine::SpriteRenderer> spriteToFade;
    /// -1 blinks until stopped.
    float blinkingDuration = 0;
    /// The seconds of one fade in and out.
    float blinkFrequency = 0;
    float fadeInOutRatio = 0.5f;
    float maxAlpha = 1;
    float minAlpha = 0;
    engine::Tween blinkingTween;
    engine::Tween fadeTween;
};

}  // namespace rozized
