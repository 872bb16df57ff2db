/*
 * Toggles the sound and shows its state on a button. The state itself lives in SoundManager: the
 * picture is set from it on start and again after each click, so this component keeps no copy that
 * could drift from it.
 */
#include "foundation/music/volume_ui_button.h"

#include "foundation/sound/sound_manager.h"
#include "platform/render/sprite.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/widgets/ui_button.h"

namespace rozized {

ENGINE_REGISTER(VolumeUIButton);

void VolumeUIButton::Describe(engine::Type<VolumeUIButton>& type) {
    type.Field("volumeButton", &VolumeUIButton::volumeButton).Wire(engine::Wiring::Children).Required();
    type.Field("volumeImage", &VolumeUIButton::volumeImage).Wire(engine::Wiring::Children).Required();
    type.Field("disabledSprite", &VolumeUIButton::disabledSprite).Required();
    type.Shorthand("disabledSprite");
    type.Method("OnVolumeButtonClick", &VolumeUIButton::OnVolumeButtonClick);
}

void VolumeUIButton::OnStart() { UpdateUI(SoundManager::AreSoundsEnabled()); }

void VolumeUIButton::OnVolumeButtonClick() {
    SoundManager::OnToggleSound();
    UpdateUI(SoundManager::AreSoundsEnabled());
}

void VolumeUIButton::UpdateUI(bool enabled) {
    // While sounds are on, the override is empty; the disabled sprite is laid over the image when
    // they are off.
    volumeImage->SetOverrideSprite(enabled ? engine::Ref<engine::Sprite>() : disabledSprite);
}

void VolumeUIButton::AddButtonAction(std::function<void()> action) {
    // Clearing first keeps actions from piling up: after two calls, just the second action is
    // left.
    volumeButton->OnClick.Clear();
    volumeButton->OnClick.Add(this, std::move(action));
}

}  // namespace rozized
