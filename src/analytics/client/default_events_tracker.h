#pragma once

#include "analytics/client/zent_beacon_config.h"

namespace rozized::ZentBeaconPackage {

/// Reports the life of the game: opening it, starting to play, a ping now and then, and the time played at each pause.
/// It creates itself after the first scene.
class DefaultEventsTracker : public engine::Component {
public:
    /// The seconds between pings after this much play, from the parameters "low-high": interval; -1 for no pings.
    static int GetPingRange(const EventConfig& ping, double totalPlayTime);

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnPause(bool paused) override;
    void CheckSessionStart();
    void CheckPing();

    /// The rules of an event whose client is ready, or null.
    static const EventConfig* RulesOf(std::string_view eventName);

    double timer = 0;
    int clickCount = 0;
    bool sessionStartTracked = false;
    double lastEventTime = 0;
};

}  // namespace rozized::ZentBeaconPackage
