#pragma once

#include <string>

namespace rozized {

// TODO(ads): build the ad services.
class AdServices {
public:
    enum State {
        STATE_DISABLED,
        STATE_LOADING_CONFIG,
        STATE_WAITING_FOR_PRIVACY_SETTINGS,
        STATE_ENABLED,
        STATE_SHOWING_AD
    };

    static void Init() {}
    static void Update() {}
    static void OnApllicationPause(bool /*paused*/) {}
    static void InvokeImpressionEvent() {}

    static inline State state = STATE_DISABLED;
    static inline int total_shown = 0;
};

// TODO(ads): build the tracker of ads watched per minute.
class AdsPerMinuteTracker {
public:
    static void Init() {}
    static void Update() {}
    static void OnApplicationQuit() {}
};

// TODO(ads): build the ad locations.
struct AdLocationKeyword {
    std::string keyword;
};
struct AdLocation {
    AdLocationKeyword keyword;
};

}  // namespace rozized
