/*
 * Turns taps into notifications for a button and a toggle, running the calls bound in content
 * before raising the event for code.
 */
#include "platform/ui/widgets/ui_button.h"

namespace engine {

ENGINE_REGISTER(UiButton);
ENGINE_REGISTER(UiToggle);

void UiButton::Describe(Type<UiButton>& type) {
    type.Base<UiControl>();
    type.Field("onClick", &UiButton::onClick);
    type.Shorthand("onClick");
}

void UiButton::Click() {
    if (!IsInteractable()) return;
    onClick.Invoke();
    OnClick.Raise();
}

void UiToggle::Describe(Type<UiToggle>& type) {
    type.Base<UiControl>();
    type.Field("isOn", &UiToggle::on);
    type.Field("mark", &UiToggle::mark);
    type.Field("onChange", &UiToggle::onChange);
}

void UiToggle::SetOn(bool value) {
    // Stores the value and compares it with the old one in one step; the mark is then updated
    // before listeners run.
    if (std::exchange(on, value) == value) return;
    Show();
    onChange.Invoke(value);
    OnChanged.Raise(value);
}

void UiToggle::OnPointerClick(const PointerEvent&) {
    // Only the tap asks IsInteractable; SetOn called from code also flips a locked toggle.
    if (IsInteractable()) SetOn(!on);
}

void UiToggle::Show() const {
    if (mark) mark->SetActive(on);
}

}  // namespace engine
