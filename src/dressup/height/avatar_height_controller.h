#pragma once

#include "dressup/catalogue/dress_up_screen.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace engine {
class UiButton;
class UiSlider;
}  // namespace engine

namespace rozized {

class AvatarHeightSavableComponent;

/// The dress-up screen's height slider, which a button slides in from above and away again.
class AvatarHeightController : public engine::Component, public IHeightSlider {
public:
    static void Describe(engine::Type<AvatarHeightController>& type);

    float HeightValue() const;
    /// The height that the avatar is shown at.
    float AlphaValue() const override;
    void SetHeight(float alpha) override;
    void SetRandomHeight();
    /// Ignored while the slider is moving.
    void ToggleHeightSlider();

private:
    void OnStart() override;
    void OnSliderValueChanged(float value);

    engine::Ref<engine::UiSlider> slider;
    engine::Ref<AvatarHeightSavableComponent> avatarHeightSavableComponent;
    engine::Ref<engine::UiButton> btnHeightSlider;
    engine::Ref<engine::Entity> sliderHandle;
    /// Rolled into the button while the slider is away, so that none of it shows above the button.
    engine::Ref<engine::Entity> tape;
    float activePositionY = 268;
    float inactivePositionY = 1088;

    bool isHeightSliderActive = true;
    engine::Tween moveTween;
    float randomHeightValue = -1;
};

}  // namespace rozized
