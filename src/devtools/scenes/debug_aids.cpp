/*
 * Development aids for a running scene: a sway switch, a frame rate picker, a stopwatch with its
 * controls, and two components that log being enabled or disabled. The widget-driven components
 * attach their handlers when they are created or started and remove them on destruction. The
 * stopwatch keeps its readings in static state, so every set of controls works on the same start,
 * last time and sum.
 */
#include "devtools/scenes/debug_aids.h"

#include <charconv>

#include "foundation/logging/log.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/widgets/ui_button.h"
#include "platform/ui/widgets/ui_dropdown.h"

namespace rozized {
namespace {

/// The map's buildings are the shell's own; the switch knows them only by the name of their class.
constexpr std::string_view kSwayClass = "BuildingSwayController";

void LogSwitched(const engine::Component& component, std::string_view what) {
    engine::LogInfo(Log::WrapWithColorTag(component.GetEntity().Name() + std::string(what), Colors::green),
                    &component.GetEntity());
}

}  // namespace

ENGINE_REGISTER(SwayDebug);
ENGINE_REGISTER(TargetFramerateController);
ENGINE_REGISTER(ElapsedTimeControls);
ENGINE_REGISTER(LogMsgOnEnable);
ENGINE_REGISTER(LogMsgOnDisable);

void SwayDebug::Describe(engine::Type<SwayDebug>& type) {
    type.Field("buttonText", &SwayDebug::buttonText).Required();
    type.Field("button", &SwayDebug::button).Wire(engine::Wiring::Self).Required();
    type.Method("SwayEnabled", &SwayDebug::SwayEnabled);
}

std::string SwayDebug::Label(bool enabled) { return std::string("Sway: ") + (enabled ? "True" : "False"); }

void SwayDebug::OnStart() {
    button->OnClick.Add(this, &SwayDebug::OnClick);
    ShowLabel();
}

void SwayDebug::OnDestroy() {
    if (button) button->OnClick.RemoveAll(this);
}

// Finds the components anew on each click, so buildings created since the last one are included.
// Inactive ones are searched too; otherwise they would keep the old setting when activated later.
void SwayDebug::OnClick() {
    swayEnabled = !swayEnabled;
    ShowLabel();
    for (engine::Component* component : engine::Scenes::FindAll<engine::Component>(engine::Inactive::Include)) {
        if (component->GetType().name == kSwayClass) component->SetEnabled(swayEnabled);
    }
}

void SwayDebug::ShowLabel() const {
    buttonText->SetText(Label(swayEnabled));
    buttonText->SetColor(swayEnabled ? engine::Color{0, 1, 0, 0.5f} : engine::Color{1, 0, 0, 0.5f});
}

void TargetFramerateController::Describe(engine::Type<TargetFramerateController>& type) {
    type.Field("dropdown", &TargetFramerateController::dropdown).Wire(engine::Wiring::Self).Required();
}

void TargetFramerateController::OnCreate() {
    dropdown->OnChanged.Add(this, &TargetFramerateController::Apply);
    // Applies the dropdown's initial choice, since the handler otherwise runs only on a change.
    Apply();
}

void TargetFramerateController::OnDestroy() {
    if (dropdown) dropdown->OnChanged.RemoveAll(this);
}

void TargetFramerateController::Apply() const {
    const std::string text = dropdown->ValueText();
    int rate = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), rate);
    // The whole text must be a number: "60" gives 60, while "60 fps" stops at the space and is
    // refused. Empty or overflowing text fails as well, and the rate set before then stays in
    // force.
    if (error != std::errc() || end != text.data() + text.size()) {
        return engine::LogWarning(fmt::format("Not a frame rate: '{}'", text), this);
    }
    engine::Application::SetTargetFrameRate(rate);
}

void ElapsedTime::StartTime() { startTime = engine::Time::Real(); }

// The start time is left in place, so a second call without a new StartTime measures from the same
// start and adds the overlap again: start 10, ends at 12 and 15 give 2 and 5, sum 7.
void ElapsedTime::EndTime() {
    const double now = engine::Time::Real();
    lastElapsed = now - startTime;
    elapsedSum += lastElapsed;
    Log::MessageFormat("Elapsed: {0:.6f} | (start: {1:.6f} | end {2:.6f} | sum: {3:.6f})", lastElapsed,
                       Colors::lightOrange, startTime, now, elapsedSum, Colors::lightOrange);
}

// Clears the start as well, so call StartTime before the next EndTime; otherwise the span counts
// from zero on the clock.
void ElapsedTime::Reset() {
    startTime = 0;
    elapsedSum = 0;
    lastElapsed = 0;
}

void ElapsedTimeControls::Describe(engine::Type<ElapsedTimeControls>& type) {
    type.Field("reading", &ElapsedTimeControls::reading).Required();
    type.Method("StartTime", &ElapsedTimeControls::StartTime);
    type.Method("EndTime", &ElapsedTimeControls::EndTime);
    type.Method("Reset", &ElapsedTimeControls::Reset);
    type.Method("Sum", &ElapsedTimeControls::Sum);
}

void ElapsedTimeControls::StartTime() const { ElapsedTime::StartTime(); }

void ElapsedTimeControls::EndTime() const {
    ElapsedTime::EndTime();
    Show();
}

void ElapsedTimeControls::Reset() const {
    ElapsedTime::Reset();
    Show();
}

// Runs after EndTime and Reset only; starting the stopwatch leaves the previous reading on
// display.
void ElapsedTimeControls::Show() const {
    reading->SetText(fmt::format("{:.3f} s, sum {:.3f} s", ElapsedTime::Last(), ElapsedTime::Sum()));
}

void LogMsgOnEnable::OnEnable() { LogSwitched(*this, " got enabled..."); }

void LogMsgOnDisable::OnDisable() { LogSwitched(*this, " got disabled..."); }

}  // namespace rozized
