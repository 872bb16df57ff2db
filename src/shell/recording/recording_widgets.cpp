/*
 * A countdown that runs an action at its end, and a popup that grows in over a fade; both switch
 * their own entity on and off.
 */
#include "shell/recording/recording_widgets.h"

#include "platform/ui/ui_label.h"

namespace rozized {

using engine::Tween;
using engine::Vec3;

ENGINE_REGISTER(TimeCounter);
ENGINE_REGISTER(PopupBase);

void TimeCounter::Describe(engine::Type<TimeCounter>& type) {
    type.Field("timeText", &TimeCounter::timeText).Wire(engine::Wiring::Children).Required();
}

void TimeCounter::StartTimer(std::function<void()> action) {
    GetEntity().SetActive(true);
    // A second call restarts the countdown, and the earlier action is dropped with its routine.
    Stop(counting);
    counting = Start(Count(std::move(action)));
}

engine::Routine TimeCounter::Count(std::function<void()> action) {
    for (const char* text : {"3", "2", "1", "ACTION!"}) {
        Flash(text);
        co_await engine::Seconds(1);
    }
    // Reached after four texts of one second each. The action must not be empty, as calling an
    // empty std::function throws.
    action();
    GetEntity().SetActive(false);
}

void TimeCounter::Flash(std::string text) {
    timeText->SetText(std::move(text));
    engine::Entity& label = timeText->GetEntity();
    label.SetLocalScale(Vec3(1));
    Tween::Scale(label, Vec3(1.5f), 0.5f).SetEase(engine::Ease::Punch);
    // Starts at 0.4 s and ends at 0.8 s, before the next text at 1 s, which has to reset the scale
    // from 0.
    Tween::Scale(label, Vec3(0), 0.4f).SetDelay(0.4f);
}

void PopupBase::Describe(engine::Type<PopupBase>& type) {
    type.Field("fade", &PopupBase::fade).Required();
    type.Method("Close", &PopupBase::Close);
}

void PopupBase::OpenPopup() {
    fade->SetActive(true);
    // Shrunk before it is activated, so it does not appear at full size first.
    GetEntity().SetLocalScale(Vec3(0));
    Tween::Scale(GetEntity(), Vec3(1), 0.3f).SetEase(engine::Ease::OutBack);
    GetEntity().SetActive(true);
}

void PopupBase::Close() {
    fade->SetActive(false);
    GetEntity().SetActive(false);
}

}  // namespace rozized
