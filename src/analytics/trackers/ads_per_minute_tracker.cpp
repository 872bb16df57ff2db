/*
 * Counts watched ads across runs and sends one event as play time passes each threshold. Update
 * drives it: it retries Init until the saved data is ready, then looks for a threshold not yet
 * told. The totals read at start stay fixed in memory, and the live AdServices counters are added
 * whenever a figure is sent or saved.
 */
#include "analytics/trackers/ads_per_minute_tracker.h"

#include "ads/services/ad_services.h"
#include "analytics/vendors/firebase_wrapper.h"
#include "services/logging/zent_logger.h"
#include "services/storage/saved_data.h"

namespace rozized {
namespace {

const engine::PhaseHook forgetAtShutdown(engine::Phase::Shutdown, AdsPerMinuteTracker::Forget);

}  // namespace

void AdsPerMinuteTracker::Init() {
    // Returning without setting `initialized` lets the next Update try again.
    if (initialized || !SavedData::initialized) return;
    if (SavedData::first_run) {
        ZentLogger::Log("User first run, AdsPerMinuteTracker will be enabled.");
        data = AdsPerMinuteTrackerData{.enabled = true};
    } else if (const std::string saved = SavedData::GetJSON(ADS_OVER_TIME_SAVEDATA_KEY); !saved.empty()) {
        // A damaged text counts as none, as for an installation from before the tracker.
        data = Parse(saved);
        if (!data) ZentLogger::LogWarning("AdsPerMinuteTracker: the saved counts cannot be read: " + saved);
    }
    // Update takes the first threshold that fits, so ascending order is what makes the lowest
    // untold one go first.
    std::ranges::sort(minutesToTrack);
    initialized = true;
}

std::optional<AdsPerMinuteTracker::AdsPerMinuteTrackerData> AdsPerMinuteTracker::Parse(const std::string& text) {
    const std::vector<std::string> parts = engine::Split(text, '|');
    // Parts after the fifth are ignored. "1|30|4|2|0" reads as enabled, 30 minutes told, 4
    // interstitials, 2 rewarded and 0 playables.
    if (parts.size() < 5) return std::nullopt;
    int numbers[5] = {};
    for (int i = 0; i < 5; ++i) {
        const std::optional<int> number = engine::ParseInt(parts[i]);
        if (!number) return std::nullopt;
        numbers[i] = *number;
    }
    return AdsPerMinuteTrackerData{.enabled = numbers[0] == 1,
                                   .lastMinuteTracked = numbers[1],
                                   .totalInterstitials = numbers[2],
                                   .totalRewarded = numbers[3],
                                   .totalPlayable = numbers[4]};
}

void AdsPerMinuteTracker::Update() {
    if (!initialized) return Init();
    if (!IsEnabled()) return;
    const double minutes = SavedData::total_play_time / 60;
    for (const int threshold : minutesToTrack) {
        // At 130 minutes with 30 told last, this call tells 60 and the next one 120.
        if (data->lastMinuteTracked < threshold && minutes >= threshold) return Track(threshold);
    }
}

int AdsPerMinuteTracker::CurrentInterstitials() {
    return data->totalInterstitials + AdServices::interstitials_shown + AdServices::interstitial_videos_shown;
}
int AdsPerMinuteTracker::CurrentRewarded() { return data->totalRewarded + AdServices::rewarded_videos_shown; }
int AdsPerMinuteTracker::CurrentPlayables() { return data->totalPlayable + AdServices::playables_shown; }

void AdsPerMinuteTracker::Track(int minutes) {
    if (!SavedData::initialized) return;
    try {
        engine::Node parameters = engine::Node::Map();
        parameters.Set("rewardedWatched", CurrentRewarded());
        parameters.Set("interstitialWatched", CurrentInterstitials());
        parameters.Set("playableWatched", CurrentPlayables());
        FirebaseWrapper::LogEvent(fmt::format("ads_in_{}_mins", minutes), parameters);
    } catch (const std::exception& error) {
        ZentLogger::Log(std::string("Could not send event:\n") + error.what());
    }
    // Set even when sending threw, so a failed event is not repeated on every update.
    data->lastMinuteTracked = minutes;
    SaveData();
}

void AdsPerMinuteTracker::Forget() {
    initialized = false;
    data.reset();
}

void AdsPerMinuteTracker::SaveData() {
    // Without data nothing is written, so an installation that is not measured gains no record
    // that a later start would read.
    if (!data) return;
    // The sums go to storage only. With 10 read at start and 3 shown since, each save writes 13;
    // adding the 3 to `data` as well would count them twice.
    SavedData::SetJSON(ADS_OVER_TIME_SAVEDATA_KEY,
                       fmt::format("{}|{}|{}|{}|{}", data->enabled ? 1 : 0, data->lastMinuteTracked,
                                   CurrentInterstitials(), CurrentRewarded(), CurrentPlayables()));
}

}  // namespace rozized
