/*
 * Plays a list of sprites once, on a sprite renderer or else an image. PlayAnimation activates the
 * object and starts the ShowFrames routine anew; the routine sets a sprite, waits, moves on, and
 * ends in StopAnimation, which deactivates the object.
 */
#include "foundation/ui/sprite_sheet_animation.h"

#include "platform/render/sprite_renderer.h"
#include "platform/ui/ui_image.h"

namespace rozized {

ENGINE_REGISTER(SpriteSheetAnimation);

void SpriteSheetAnimation::Describe(engine::Type<SpriteSheetAnimation>& type) {
    type.Field("framesPerSecond", &SpriteSheetAnimation::framesPerSecond);
    type.Field("fpsDependent", &SpriteSheetAnimation::fpsDependent);
    type.Field("sprites", &SpriteSheetAnimation::sprites);
    type.Field("spriteRend", &SpriteSheetAnimation::spriteRend).Wire(engine::Wiring::Self);
    type.Field("image", &SpriteSheetAnimation::image).Wire(engine::Wiring::Self);
    type.Method("PlayAnimation", &SpriteSheetAnimation::PlayAnimation);
    type.Method("StopAnimation", &SpriteSheetAnimation::StopAnimation);
}

void SpriteSheetAnimation::OnCreate() {
    // PlayAnimation may have been called already, and must not be undone.
    if (!isAnimating) GetEntity().SetActive(false);
}

void SpriteSheetAnimation::PlayAnimation() {
    if (sprites.empty()) return engine::LogInfo(Name() + " cannot play animation with 0 sprites", this);
    isAnimating = true;
    GetEntity().SetActive(true);
    StopAllRoutines();
    Start(ShowFrames());
}

void SpriteSheetAnimation::StopAnimation() {
    isAnimating = false;
    GetEntity().SetActive(false);
}

engine::Routine SpriteSheetAnimation::ShowFrames() {
    // PlayAnimation has turned away an empty list, for which this would wrap around.
    const std::size_t last = sprites.size() - 1;
    for (std::size_t index = 0;;) {
        if (spriteRend) {
            spriteRend->SetSprite(sprites[index]);
        } else {
            image->SetSprite(sprites[index]);
        }
        // With a delay of 0.02 s and a last frame of 0.05 s, 2.5 is cut to 2, so one sprite is
        // skipped to keep pace.
        const auto due = static_cast<std::size_t>(fpsDependent ? engine::Time::Delta() / CalculateDelay() : 1);
        co_await engine::Seconds(CalculateDelay());
        // Comes after the wait, so that the last sprite gets its time as well.
        if (index == last) break;
        // Moves on by at least one, or a fast frame would repeat the sprite, and stops at the last
        // so that it is not skipped.
        index = std::min(index + std::max<std::size_t>(due, 1), last);
    }
    if (DestroyAfterFinish) engine::Destroy(GetEntity());
    StopAnimation();
}

}  // namespace rozized
