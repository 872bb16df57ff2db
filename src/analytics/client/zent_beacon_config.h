#pragma once

#include <deque>

#include "platform/engine.h"

namespace rozized::ZentBeaconPackage {

enum class SendResult {
    Success,
    SuccessTrimmed,
    FailedSessionTooLong,
    FailedEventTypeDisabled,
    FailedEventConfigDoesNotExist,
    FailedEventDisabled,
    FailedEventPercentage,
    FailedEventTrackLimitsReached,
    FailedThrottleLimitsReached,
    FailedParameterCountExceeded,
};

struct KeyValue {
    static void Describe(engine::Type<KeyValue>& type);

    std::string k;
    std::string v;
};

/// The service's rules for the events of one name, and how much of them this run has used.
class EventConfig {
public:
    static void Describe(engine::Type<EventConfig>& type);

    std::string GetString(std::string_view key, const std::string& fallback = "") const;
    int GetInt(std::string_view key, int fallback) const { return engine::ParseInt(GetString(key)).value_or(fallback); }
    float GetFloat(std::string_view key, float fallback) const;
    bool GetBool(std::string_view key) const;

    /// Success, or why an event is refused.
    SendResult CanSend(double userPercentage, std::size_t parameterCount) const;
    /// Counts an event that is sent. The one that reaches the throttling threshold bans its name for the run.
    void UpdateStats(float eventTime, float now);
    void SetThrottlingParameters(double windowSeconds, int threshold) { throttling = {windowSeconds, threshold}; }

    /// The name.
    std::string ev;
    /// Enabled.
    bool en = false;
    /// The most events in one run; negative for no limit.
    int mts = 0;
    /// The most parameters; negative for no limit.
    int mp = 0;
    /// The share of players who send it.
    double p = 0;
    std::vector<KeyValue> pr;

private:
    struct Throttling {
        double window;
        int threshold;
    };

    int sentEvents = 0;
    std::optional<Throttling> throttling;
    bool eventThrottlingReached = false;
    std::deque<float> lastEvents;
};

/// What the analytics service answers at start-up.
struct ZentBeaconConfig {
    static void Describe(engine::Type<ZentBeaconConfig>& type);

    bool IsValid() const { return defaultEvents && !trackingEndpoint.empty(); }
    /// The default events, then the custom ones.
    std::vector<EventConfig*> AllEvents();
    void UpdateEventThrottling();

    std::string country;
    std::string trackingEndpoint;
    bool defaultEventsEnabled = false;
    bool customEventsEnabled = false;
    double maxSessionLength = 0;
    std::string value_schema;
    int platformId = 0;
    /// The service's clock, in milliseconds.
    std::int64_t timestamp = 0;
    bool eventThrottlingEnabled = false;
    int eventThrottlingWindow = 0;
    int eventThrottlingThreshold = 0;
    std::optional<std::vector<EventConfig>> defaultEvents;
    std::vector<EventConfig> customEvents;
};

}  // namespace rozized::ZentBeaconPackage
