/*
 * Keeps one of two objects active, and for a timed press sets a delay that switches back to the
 * default one. SetPressed and SetDefault switch without touching that delay.
 */
#include "foundation/effects/press_effect.h"

namespace rozized {

ENGINE_REGISTER(PressEffect);

void PressEffect::Describe(engine::Type<PressEffect>& type) {
    type.Field("defaultGO", &PressEffect::defaultGO).Required();
    type.Field("pressedGO", &PressEffect::pressedGO).Required();
    type.Field("duration", &PressEffect::duration);
    type.Method("PlayPressedVisual", &PressEffect::PlayPressedVisual);
    type.Method("StopPressedVisual", &PressEffect::StopPressedVisual);
    type.Method("SetPressed", &PressEffect::SetPressed);
    type.Method("SetDefault", &PressEffect::SetDefault);
}

void PressEffect::PlayPressedVisual() {
    // A second press restarts the full time; otherwise the first press's delay would end it early.
    release.Cancel();
    SetPressed();
    release = engine::Tween::Delay(this, duration, [this] { SetDefault(); });
}

void PressEffect::StopPressedVisual() {
    release.Cancel();
    SetDefault();
}

void PressEffect::Show(bool pressed) {
    defaultGO->SetActive(!pressed);
    pressedGO->SetActive(pressed);
}

}  // namespace rozized
