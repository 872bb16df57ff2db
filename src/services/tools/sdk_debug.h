#pragma once

#include <deque>

#include "platform/engine.h"

namespace rozized {

struct SDKLog;

/// The test switch of each service, and the log that the developer console shows for them.
class SDKDebug {
public:
    /// The names are part of the switches' saved keys.
    enum class ServiceName {
        ZentAds,
        Chartboost,
        SuperAwesome,
        Kidoz,
        IronSourceMediation,
        AdMobMediation,
        StatsTracker,
        HuaweiAds,
        ZentTools = 9,
        EngineMediation = 11,
        IronSourceAnalytics,
        DeepLinking,
        GraviteMediation,
        EngineAnalytics,
        Mintegral,
        OdeeoPlayOn,
        Playwire,
        ZentBeacon,
        Adverty,
        Gadsme,
        MetaMediation,
    };

    /// Gives the service a switch in the developer console, now or when the console's tab is made.
    static void InitDebugService(ServiceName service);
    /// The services that asked for a switch, in the order they asked.
    static const std::vector<ServiceName>& DebugServices() { return debugServices; }
    /// Raised for each service that asks for a switch.
    static inline engine::Event<ServiceName> OnDebugServiceAdded;

    static void Log(ServiceName service, std::string message);
    /// The newest line first; the services' log list takes them from the back.
    static std::deque<SDKLog>& LogQueue();
    static bool IsServiceInTestMode(ServiceName service);

private:
    static inline std::vector<ServiceName> debugServices;
};

struct SDKLog {
    SDKDebug::ServiceName service_name;
    std::string message;
    engine::Time::WallClock::time_point date;
};

}  // namespace rozized
