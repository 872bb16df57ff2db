#pragma once

#include "platform/engine.h"

namespace rozized {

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

    static void InitDebugService(ServiceName service);
    static void Log(ServiceName service, std::string message);
    static bool IsServiceInTestMode(ServiceName service);
};

struct SDKLog {
    SDKDebug::ServiceName service_name;
    std::string message;
    engine::Time::WallClock::time_point date;
};

}  // namespace rozized
