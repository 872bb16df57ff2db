#pragma once

#include "platform/engine.h"

namespace engine {
class Sprite;
class UiButton;
class UiImage;
}  // namespace engine

namespace rozized {

/// The on-screen sound switch. Content binds its button to OnVolumeButtonClick.
class VolumeUIButton : public engine::Component {
public:
    static void Describe(engine::Type<VolumeUIButton>& type);

    void OnVolumeButtonClick();
    void UpdateUI(bool enabled);
    /// Replaces every listener that code has added to the button.
    void AddButtonAction(std::function<void()> action);

private:
    void OnStart() override;

    engine::Ref<engine::UiButton> volumeButton;
    engine::Ref<engine::UiImage> volumeImage;
    engine::Ref<engine::Sprite> disabledSprite;
};

}  // namespace rozized
