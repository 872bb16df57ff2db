#pragma once

#include "platform/engine.h"

namespace rozized {

enum class IndicatorType { Music, Sounds, Vibration, Notifications };

/// One remembered switch of the settings: whether it is offered, and whether it is on.
class IndicatorController {
public:
    IndicatorController(IndicatorType type, bool enabledAtFirst);

    bool Enabled() const { return state & kEnabled; }
    void SetEnabled(bool enabled) { Change(kEnabled, enabled, OnEnabledChanged); }
    bool Value() const { return state & kValue; }
    void SetValue(bool value) { Change(kValue, value, OnValueChanged); }

    engine::Event<bool> OnEnabledChanged;
    engine::Event<bool> OnValueChanged;

private:
    enum IndicatorSaveFlags { kEnabled = 1, kValue = 2 };
    void Change(int flag, bool set, const engine::Event<bool>& changed);

    std::string saved_data_key;
    int state;
};

class IndicatorManager {
public:
    /// Until the engine shuts down: each run of it reads the switches from its own saved values.
    static IndicatorController& GetController(IndicatorType type);
};

}  // namespace rozized
