#pragma once

#include "platform/engine.h"

namespace rozized {

/// One pulse out and back, of an object whose scale at rest is 1.
class PulsateOnceEffect : public engine::Component {
public:
    static void Describe(engine::Type<PulsateOnceEffect>& type);

    void PlayEffect(std::function<void()> onFinish = {}) { PlayEffect(defaultDuration, std::move(onFinish)); }
    void PlayEffect(float duration, std::function<void()> onFinish = {});
    /// `scaleMult` holds for later pulses too.
    void PlayEffect(float duration, float scaleMult, std::function<void()> onFinish = {});
    /// The object keeps the scale that it has.
    void StopEffect() { tween.Cancel(); }
    bool IsEffectActive() const { return tween.IsRunning(); }

private:
    void ScaleTo(float scale, float duration, std::function<void()> then);

    float defaultDuration = 0.5f;
    float scaleMultiplier = 1.15f;
    /// This object when left out.
    engine::Ref<engine::Entity> targetGO;
    engine::Ease curve = engine::Ease::OutQuad;
    engine::Tween tween;
};

}  // namespace rozized
