#pragma once

#include "platform/engine.h"

namespace engine {
class SpriteRenderer;
}

namespace rozized {

/// Fades a sprite. A duration is that of the whole way from 0 to 1; a shorter way takes less.
class FadeEffect : public engine::Component {
public:
    static void Describe(engine::Type<FadeEffect>& type);

    void SetEffectActiveState(bool fadeIn, std::function<void()> onFinishAction = {});
    void SetEffectActiveState(bool fadeIn, float duration, std::function<void()> onFinishAction = {});
    void FadeIn(float duration, std::function<void()> onFinishAction = {});
    void FadeOut(float duration, std::function<void()> onFinishAction = {});
    /// The fade's callback does not run.
    void CancelEffect() { tween.Cancel(); }

private:
    void AnimateFade(float targetAlpha, float duration, std::function<void()> onFinishAction);

    float animationDuration = 1;
    engine::Ease tweenType = engine::Ease::Linear;
    float fadeOutAlpha = 0;
    float fadeInAlpha = 1;
    engine::Ref<engine::SpriteRenderer> sr;
    engine::Tween tween;
};

}  // namespace rozized
