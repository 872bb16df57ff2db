/*
 * Registers a frame-rate listener before the splash phase. Once the beacon client is initialized,
 * the listener queues the configured seconds in the order given, and each report uses up the front
 * entry. Track reads that entry unchecked, so CanSendEvent must have returned true first.
 */
#include "analytics/client/zent_beacon_client.h"
#include "analytics/performance/fps_tracker_controller.h"
#include "services/beacon/zent_beacon.h"

namespace rozized::ZentBeaconPackage {
namespace {

/// Reports the frame rate at the seconds that the service lists in the "fps" event's parameter "tracked_on".
class FPSTrackerListener : public IFPSTrackerListener, public engine::Object {
public:
    FPSTrackerListener() { ZentBeaconClient::onInitialized.Add(this, &FPSTrackerListener::OnZentBeaconLoaded); }

    bool CanSendEvent() override { return !tracked_on.empty(); }
    void Track(int seconds, int totalAverage, int minuteAverage) override {
        if (seconds < tracked_on.front()) return;
        // One entry goes per call: with 30 and 60 queued, a call at 70 removes 30, and the next
        // removes 60.
        tracked_on.pop_front();
        ZentBeaconListener::Get().TrackFPS(seconds, totalAverage, minuteAverage);
    }

private:
    void OnZentBeaconLoaded() {
        const EventConfig* rules = ZentBeaconClient::GetConfigForEvent("fps");
        for (const std::string& piece : engine::Split(rules ? rules->GetString("tracked_on") : "", ';')) {
            if (const std::optional<int> seconds = engine::ParseInt(piece)) tracked_on.push_back(*seconds);
        }
    }

    std::deque<int> tracked_on;
};

const engine::PhaseHook listenAtStartUp(engine::Phase::BeforeSplash, [] {
    FPSTrackerController::SetFpsTracker(std::make_unique<FPSTrackerListener>());
});

}  // namespace
}  // namespace rozized::ZentBeaconPackage
