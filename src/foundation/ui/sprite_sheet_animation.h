#pragma once

#include "platform/engine.h"

namespace engine {
class Sprite;
class SpriteRenderer;
class UiImage;
}  // namespace engine

namespace rozized {

/// Plays a list of sprites once. Its object is active only while it plays.
class SpriteSheetAnimation : public engine::Component {
public:
    static void Describe(engine::Type<SpriteSheetAnimation>& type);

    void PlayAnimation();
    void StopAnimation();
    /// Seconds from one sprite to the next.
    float CalculateDelay() const { return 1 / framesPerSecond; }
    bool IsAnimating() const { return isAnimating; }

    bool DestroyAfterFinish = false;

private:
    void OnCreate() override;
    engine::Routine ShowFrames();

    float framesPerSecond = 30;
    /// Skips sprites on a slow device, so that the whole takes as long.
    bool fpsDependent = true;
    std::vector<engine::Ref<engine::Sprite>> sprites;
    engine::Ref<engine::SpriteRenderer> spriteRend;
    engine::Ref<engine::UiImage> image;
    bool isAnimating = false;
};

}  // namespace rozized
