#include "services/storage/indicators.h"

#include "services/storage/saved_data.h"

namespace rozized {

IndicatorController::IndicatorController(IndicatorType type, bool enabledAtFirst)
    : saved_data_key("ZentIndicator_" + engine::EnumName(type)),
      state(SavedData::GetInt(saved_data_key, enabledAtFirst ? kEnabled | kValue : kValue)) {}

void IndicatorController::Change(int flag, bool set, const engine::Event<bool>& changed) {
    if (static_cast<bool>(state & flag) == set) return;
    state ^= flag;
    SavedData::SetInt(saved_data_key, state);
    changed.Raise(set);
}

IndicatorController& IndicatorManager::GetController(IndicatorType type) {
    static std::array<IndicatorController, 4> indicators{{
        {IndicatorType::Music, true},
        {IndicatorType::Sounds, true},
        {IndicatorType::Vibration, false},
        {IndicatorType::Notifications, true},
    }};
    const auto index = static_cast<std::size_t>(type);
    if (index >= indicators.size()) throw std::invalid_argument("Indicator not added to list");
    return indicators[index];
}

}  // namespace rozized
