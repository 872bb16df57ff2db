#pragma once

#include "foundation/scenes/scene_names.h"
#include "platform/engine.h"
#include "platform/input/pointer.h"

namespace engine {
class UiButton;
}

namespace rozized {

class Pulsate;

/// The companion of a UiButton: shrinks it while it is pressed, plays the click, and can change the scene.
class ButtonOnClick : public engine::Component, public engine::PointerHandler {
public:
    static constexpr float SCALE_DURATION = 0.25f;
    static constexpr float DEFAULT_SCALE_DOWN_PERCENT = 20;

    static void Describe(engine::Type<ButtonOnClick>& type);
    static float GetDefaultScalePercent() { return DEFAULT_SCALE_DOWN_PERCENT; }

    /// The scale at rest, for a button that is created with another. Only the first call counts.
    void InitializeScale(engine::Vec3 scale);

    void OnPointerDown(const engine::PointerEvent&) override;
    void OnPointerUp(const engine::PointerEvent&) override;

private:
    void OnCreate() override;
    void OnDisable() override;

    engine::Entity& Target() const { return overrideScaleTarget && scaleTarget ? *scaleTarget : GetEntity(); }
    void CreateClickBounds();
    void AnimateScale(engine::Vec3 target, bool releasing);
    void OnClick();
    void ChangeScene() const;

    bool animateScale = true;
    bool overrideScaleDownPercent = false;
    float scaleDownPercent = 0;
    bool overrideScaleTarget = false;
    engine::Ref<engine::Entity> scaleTarget;
    bool useCustomClickBounds = false;
    engine::Ref<engine::Entity> customClickBounds;
    bool loadScene = false;
    SceneNames scene = SceneNames::MainMap;
    bool loadLastScene = false;
    bool loadLastAreaScene = false;
    bool playSound = true;
    engine::Ref<engine::UiButton> btn;
    engine::Ref<Pulsate> pulsate;

    /// Keeps its size while the button shrinks, so that a finger on the rim stays on the button.
    engine::Ref<engine::Entity> clickBounds;
    std::optional<engine::Vec3> initialScale;
    engine::Tween scaling;
};

}  // namespace rozized
