#pragma once

#include "analytics/client/zent_beacon_config.h"
#include "platform/scene/singleton_behaviour.h"
#include "services/tools/install_records.h"

namespace engine {
struct HttpResponse;
}

namespace rozized::ZentBeaconPackage {

enum class EventType { defaultEvent, customEvent };
enum class DeviceType { phone, tablet, desktop };

struct ZentBeaconEvent {
    /// A parameter without a value counts towards the limit but is not written.
    using Parameters = engine::OrderedMap<std::string, std::optional<std::string>>;

    std::string eventName;
    Parameters eventParameters = {};
    EventType eventType = EventType::defaultEvent;
    /// Not called for an event that is sent from the cache.
    std::function<void(SendResult)> sendResultAction = {};
    /// A parameter was cut to its limit.
    bool isTrimmed = false;
    /// Set by the client.
    float realtimeSinceStartup = 0;
};

/// The client of the analytics service. It fetches the service's rules from `analytics.address` of the settings, and
/// posts the events that pass them. Events from before it is ready go out in one request; nothing is ever retried.
class ZentBeaconClient : public engine::SingletonBehaviour<ZentBeaconClient> {
public:
    /// A client that never gets ready keeps this many events, the earliest ones.
    static constexpr std::size_t kLargestCache = 500;

    static void TryTrackEvent(ZentBeaconEvent event);
    static std::size_t CachedEventCount() { return cachedEvents.size(); }

    /// Every event carries these two.
    static constexpr int MAJOR_VERSION = 2;
    static constexpr int MINOR_VERSION = 0;

    static bool IsInitialized() { return initialized; }
    /// Once the engine has shut down: the next start loads the configuration again, and keeps the events of its own
    /// until then.
    static void Forget();
    /// Raised when the client has started.
    static inline engine::Event<> OnStarted;
    /// Null until the service has answered.
    static ZentBeaconConfig* Config() { return config ? &*config : nullptr; }
    static EventConfig* GetConfigForEvent(std::string_view eventName);
    /// Seconds since the configuration was applied; before that, since start-up.
    static float RealtimeSinceStartup() { return static_cast<float>(engine::Time::Real() - realtimeOffset); }

    /// A random number, drawn once for the installation.
    static std::int64_t UserID();
    /// From 0 to 1, drawn once for the installation: the player sends the events whose share is at least this.
    static double UserPercentage() { return userEventsPercentage; }
    static void SetUserEventsPercentage(double percentage);

    static int GetVersionCode(std::string_view version);
    static DeviceType GetDeviceType();
    /// Up to ten decimals after a point, without trailing zeros.
    static std::string FormatNumber(double number);

    static inline engine::Event<> onInitialized;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnConfigResponse(const std::string& link, const engine::HttpResponse& response);
    engine::Routine FinishInitializing();

    static SendResult Judge(const ZentBeaconEvent& event);
    static bool CanSendEvent(const ZentBeaconEvent& event);
    static void TrySendCachedEvents();
    static engine::Node ToRecord(const ZentBeaconEvent& event);
    static void RequestAsync(std::span<const ZentBeaconEvent> events);

    static inline std::optional<ZentBeaconConfig> config;
    static inline bool initialized = false;
    static inline double realtimeOffset = 0;
    static inline double userEventsPercentage = 0;
    static inline std::optional<InstallRefererData> installSource;
    static inline std::optional<std::string> deviceId;
    static inline std::optional<std::pair<int, int>> abTestAndVariant;
    static inline std::vector<ZentBeaconEvent> cachedEvents;
};

}  // namespace rozized::ZentBeaconPackage
