#pragma once

#include "platform/engine.h"

namespace engine {
class UiButton;
class UiDropdown;
class UiLabel;
}  // namespace engine

namespace rozized {

/// A button that lets the buildings of the map sway as the world turns, or holds them still.
class SwayDebug : public engine::Component {
public:
    static void Describe(engine::Type<SwayDebug>& type);

    /// "Sway: True" or "Sway: False".
    static std::string Label(bool enabled);
    bool SwayEnabled() const { return swayEnabled; }

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnClick();
    void ShowLabel() const;

    engine::Ref<engine::UiLabel> buttonText;
    engine::Ref<engine::UiButton> button;
    bool swayEnabled = false;
};

/// A dropdown of frame rates, written as whole numbers, that sets the one the game aims at.
class TargetFramerateController : public engine::Component {
public:
    static void Describe(engine::Type<TargetFramerateController>& type);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Apply() const;

    engine::Ref<engine::UiDropdown> dropdown;
};

/// A stopwatch for timing code by hand: the time between StartTime and EndTime adds to a sum.
class ElapsedTime {
public:
    static void StartTime();
    /// Logs the time since StartTime, with the sum so far.
    static void EndTime();
    static void Reset();

    static double Start() { return startTime; }
    static double Sum() { return elapsedSum; }
    static double Last() { return lastElapsed; }

private:
    static inline double startTime = 0;
    static inline double elapsedSum = 0;
    static inline double lastElapsed = 0;
};

/// The stopwatch's controls in a development screen, and its last reading in a label.
class ElapsedTimeControls : public engine::Component {
public:
    static void Describe(engine::Type<ElapsedTimeControls>& type);

    void StartTime() const;
    void EndTime() const;
    void Reset() const;
    double Sum() const { return ElapsedTime::Sum(); }

private:
    void Show() const;

    engine::Ref<engine::UiLabel> reading;
};

/// Logs that its object was switched on.
class LogMsgOnEnable : public engine::Component {
public:
    static void Describe(engine::Type<LogMsgOnEnable>&) {}

private:
    void OnEnable() override;
};

/// Logs that its object was switched off.
class LogMsgOnDisable : public engine::Component {
public:
    static void Describe(engine::Type<LogMsgOnDisable>&) {}

private:
    void OnDisable() override;
};

}  // namespace rozized
