/*
 * Couples the height slider to the component that stores the avatar's height, and slides the whole
 * control in and out of view. The slider is the single way in: SetHeight and SetRandomHeight only
 * move it, and its change event passes the value on to the component. OnStart has to load the
 * stored height before the slider can show it.
 */
#include "dressup/height/avatar_height_controller.h"

#include "avatar/saving/avatar_height_savable_component.h"
#include "dressup/outfit/avatar_customization_events_tracker.h"
#include "platform/ui/widgets/ui_button.h"
#include "platform/ui/widgets/ui_slider.h"
#include "services/storage/saved_data.h"

namespace rozized {
namespace {

constexpr float kSlideSeconds = 0.5f;
/// The slider is seen for a moment when the screen opens, so that the player learns where it goes.
constexpr float kShownAtFirstSeconds = 0.5f;

}  // namespace

ENGINE_REGISTER(AvatarHeightController);

void AvatarHeightController::Describe(engine::Type<AvatarHeightController>& type) {
    using Self = AvatarHeightController;
    type.Field("slider", &Self::slider).Wire(engine::Wiring::Children).Required();
    type.Field("avatarHeightSavableComponent", &Self::avatarHeightSavableComponent).Required();
    type.Field("btnHeightSlider", &Self::btnHeightSlider).Required();
    type.Field("sliderHandle", &Self::sliderHandle);
    type.Field("tape", &Self::tape);
    type.Field("activePositionY", &Self::activePositionY);
    type.Field("inactivePositionY", &Self::inactivePositionY);
}

void AvatarHeightController::OnStart() {
    avatarHeightSavableComponent->LoadAvatarHeightData(SavedData::GetString("selected_avatar_key"));
    // Set before the listener is added, so that showing the loaded height does not count as a
    // change by the player.
    slider->SetValue(AlphaValue());
    slider->OnChanged.Add(this, &AvatarHeightController::OnSliderValueChanged);
    btnHeightSlider->OnClick.Add(this, &AvatarHeightController::ToggleHeightSlider);
    engine::Tween::Delay(this, kShownAtFirstSeconds, [this] { ToggleHeightSlider(); });
}

float AvatarHeightController::HeightValue() const { return slider->Value(); }

float AvatarHeightController::AlphaValue() const { return avatarHeightSavableComponent->AlphaValue(); }

void AvatarHeightController::SetHeight(float alpha) { slider->SetValue(alpha); }

void AvatarHeightController::SetRandomHeight() {
    // Remembered before the slider moves, because OnSliderValueChanged compares against it to tell
    // a random height from a chosen one.
    randomHeightValue = engine::Random::Value();
    SetHeight(randomHeightValue);
}

void AvatarHeightController::OnSliderValueChanged(float value) {
    // The comparison is exact and relies on the slider reporting the value just as it was set. A
    // random height is not tracked but is still passed on below.
    if (value != randomHeightValue) AvatarCustomizationEventsTracker::TrackAvatarHeightModifiedFirstTime();
    avatarHeightSavableComponent->SetHeightAlpha(value);
}

void AvatarHeightController::ToggleHeightSlider() {
    // Clicks during a slide are dropped, so a second tween never competes with the first over the
    // position.
    if (moveTween.IsRunning()) return;
    isHeightSliderActive = !isHeightSliderActive;
    if (sliderHandle) sliderHandle->SetActive(isHeightSliderActive);
    const float y = isHeightSliderActive ? activePositionY : inactivePositionY;
    // OutBack runs a little past the target and then settles on it.
    moveTween = engine::Tween::MoveLocalY(GetEntity(), y, kSlideSeconds).SetEase(engine::Ease::OutBack);
    if (!tape) return;
    // The tape appears before the slide in but stays until the slide out has finished, so it does
    // not vanish halfway.
    if (isHeightSliderActive) {
        tape->SetActive(true);
    } else {
        // Captures the tape itself rather than the controller, and checks it again because it may
        // be gone by the time the slide ends.
        moveTween.OnComplete([tape = tape] {
            if (tape) tape->SetActive(false);
        });
    }
}

}  // namespace rozized
