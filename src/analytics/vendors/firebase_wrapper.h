#pragma once

#include "platform/engine.h"

namespace rozized {

/// Starts the outside event service once the app configuration has said whether it may collect here. Events from
/// before that wait for the answer. The ad events reach it through AnalyticsHelper.
class FirebaseWrapper : public engine::Component {
public:
    static bool is_initialized() { return initialized; }

    static void TrackEvent(const std::string& category, const std::string& action, const std::string& label,
                           double value);
    /// Unlike the others, this is dropped when the service is not ready.
    static void TrackGenericEvent(const std::string& name);
    static void LogEvent(const std::string& name, const engine::Node& parameters = {});

private:
    void OnStart() override;
    engine::Routine Initialize();

    static inline bool initialized = false;
    static inline bool analytics_enabled = false;
    static inline std::vector<std::pair<std::string, engine::Node>> heldEvents;
    /// Each start of the engine asks the service again.
    static const engine::PhaseHook forgetAtShutdown;
};

class GoogleAnalytics {
public:
    /// Only when the app configuration has a list of barred countries and the player's is not on it.
    static bool CanSendEvent();
};

}  // namespace rozized
