/*
 * Keeps the settings' switches, each as two bits under its own saved key. GetController builds all
 * of them at the first use in a run, and the setters go through Change, which saves and then
 * raises the event.
 */
#include "services/storage/indicators.h"

#include <optional>

#include "services/storage/saved_data.h"

namespace rozized {

// Without a saved number the state is 3, enabled and on, or 2, on but not enabled, as for
// Vibration. The key must be declared before the state, whose initializer reads it.
IndicatorController::IndicatorController(IndicatorType type, bool enabledAtFirst)
    : saved_data_key("ZentIndicator_" + engine::EnumName(type)),
      state(SavedData::GetInt(saved_data_key, enabledAtFirst ? kEnabled | kValue : kValue)) {}

void IndicatorController::Change(int flag, bool set, const engine::Event<bool>& changed) {
    // Past this line the bit is known to differ, so flipping it sets it: 3 ^ 2 = 1 switches the
    // value off and leaves it enabled.
    if (static_cast<bool>(state & flag) == set) return;
    state ^= flag;
    SavedData::SetInt(saved_data_key, state);
    changed.Raise(set);
}

namespace {

// The type's number is the index, so these must stay in the order of IndicatorType.
struct Indicators {
    std::array<IndicatorController, 4> controllers{{
        {IndicatorType::Music, true},
        {IndicatorType::Sounds, true},
        {IndicatorType::Vibration, false},
        {IndicatorType::Notifications, true},
    }};
};

/// Read from the saved values at the first use in a run of the engine.
std::optional<Indicators>& Current() {
    [[clang::no_destroy]] static std::optional<Indicators> indicators;
    return indicators;
}

// Destroys the controllers, so a reference from GetController must not be kept beyond this.
const engine::PhaseHook forgetAtShutdown(engine::Phase::Shutdown, [] { Current().reset(); });

}  // namespace

IndicatorController& IndicatorManager::GetController(IndicatorType type) {
    std::optional<Indicators>& indicators = Current();
    if (!indicators) indicators.emplace();
    const auto index = static_cast<std::size_t>(type);
    if (index >= indicators->controllers.size()) throw std::invalid_argument("Indicator not added to list");
    return indicators->controllers[index];
}

}  // namespace rozized
