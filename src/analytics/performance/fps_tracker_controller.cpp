/*
 * Adds each frame to a running total and to the current minute, and reports both averages when a
 * minute fills. Init clears the counts but keeps the listener.
 */
#include "analytics/performance/fps_tracker_controller.h"

#include "services/config/app_config.h"
#include "services/system/system_utils.h"

namespace rozized {
namespace {

constexpr int SECONDS_IN_MINUTE = 60;

struct Tally {
    void AddFrame(double seconds) {
        time += seconds;
        ++frames;
    }
    int Average() const { return engine::RoundToInt(static_cast<float>(static_cast<double>(frames) / time)); }

    double time = 0;
    std::int64_t frames = 0;
};

Tally total;
Tally lastMinute;
int minutesPassed = 0;
[[clang::no_destroy]] std::unique_ptr<IFPSTrackerListener> tracker;

}  // namespace

void FPSTrackerController::Init() {
    total = lastMinute = {};
    minutesPassed = 0;
}

void FPSTrackerController::Update() {
    const float delta = TimeUtils::unscaled_delta_time(AppConfig::settings.unscaled_delta_time_cap);
    total.AddFrame(delta);
    lastMinute.AddFrame(delta);
    // Boundaries follow the total time, so overshoot doesn't build up: if the first minute closes
    // at 60.02 seconds, the next still closes at 120.
    if (total.time < (minutesPassed + 1) * SECONDS_IN_MINUTE) return;
    ++minutesPassed;
    // The minute is reset even when nobody listens; otherwise its frames would leak into the next
    // average.
    const int minuteAverage = std::exchange(lastMinute, {}).Average();
    if (tracker && tracker->CanSendEvent())
        tracker->Track(minutesPassed * SECONDS_IN_MINUTE, total.Average(), minuteAverage);
}

void FPSTrackerController::SetFpsTracker(std::unique_ptr<IFPSTrackerListener> listener) {
    if (!tracker) tracker = std::move(listener);
}

}  // namespace rozized
