/*
 * Declares a pointer-driven button for world sprites, whose press and release handlers both go
 * through AnimateScale and whose click handler raises OnClick.
 */
#pragma once

#include "foundation/sound/audio_clip_name.h"
#include "platform/engine.h"
#include "platform/input/pointer.h"

namespace engine {
class SpriteRenderer;
}

namespace rozized {

/// A sprite in the world that is a button. It needs a collider, and grows while it is pressed.
class SpriteButton : public engine::Component, public engine::PointerHandler {
public:
    static constexpr float SCALE = 1.1f;
    static constexpr float DURATION = 0.2f;
    /// In pixels.
    static constexpr float TOUCH_MOVED_THRESHOLD = 90;

    static void Describe(engine::Type<SpriteButton>& type);
    static bool IsTouchMoved(const engine::PointerEvent& event);

    bool IsInteractable() const { return isInteractable; }
    void SetInteractable(bool value) { isInteractable = value; }
    // May be null, as the field is wired but not required.
    engine::SpriteRenderer* GetSpriteRenderer() const { return spriteRenderer; }

    void OnPointerClick(const engine::PointerEvent& event) override;
    void OnPointerDown(const engine::PointerEvent&) override { AnimateScale(SCALE); }
    void OnPointerUp(const engine::PointerEvent&) override { AnimateScale(1); }

    engine::Event<> OnClick;

protected:
    // A subclass that overrides this has to call it, or originalScale stays at 1.
    void OnCreate() override { originalScale = GetEntity().LocalScale(); }

    engine::Ref<engine::SpriteRenderer> spriteRenderer;

private:
    void AnimateScale(float factor);

    bool playScaleAnim = true;
    AudioClipName audioClipName = AudioClipName::UI_MenuClick;
    bool isInteractable = true;
    // The x and y scale at creation. Factors apply to this and not to the current scale, so
    // presses do not add up: 2 goes to 2.2 and back to 2.
    engine::Vec2 originalScale{1};
    engine::Tween scaling;
};

}  // namespace rozized
