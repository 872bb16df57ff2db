/*
 * Raises OnClick and plays a sound for clicks that did not wander from where they were pressed,
 * and tweens the sprite's scale on press and release.
 */
#include "foundation/ui/sprite_button.h"

#include "foundation/sound/sound_manager.h"
#include "platform/render/sprite_renderer.h"

namespace rozized {

ENGINE_REGISTER(SpriteButton);

void SpriteButton::Describe(engine::Type<SpriteButton>& type) {
    type.Field("playScaleAnim", &SpriteButton::playScaleAnim);
    type.Field("spriteRenderer", &SpriteButton::spriteRenderer).Wire(engine::Wiring::Children);
    type.Field("audioClipName", &SpriteButton::audioClipName);
    type.Field("isInteractable", &SpriteButton::isInteractable);
}

bool SpriteButton::IsTouchMoved(const engine::PointerEvent& event) {
    // A move of 60 by 80 pixels is a distance of 100 and so no click; exactly 90 still is one.
    return glm::distance(event.position, event.pressPosition) > TOUCH_MOVED_THRESHOLD;
}

void SpriteButton::OnPointerClick(const engine::PointerEvent& event) {
    if (!isInteractable || IsTouchMoved(event)) return;
    OnClick.Raise();
    SoundManager::PlaySound(audioClipName);
}

void SpriteButton::AnimateScale(float factor) {
    if (!isInteractable || !playScaleAnim) return;
    // Otherwise the press and release tweens would pull at the same scale.
    scaling.Cancel();
    // Flat on z as well: a sprite has no depth to keep.
    scaling = engine::Tween::Scale(GetEntity(), {originalScale * factor, 0}, DURATION).SetEase(engine::Ease::OutBack);
}

}  // namespace rozized
