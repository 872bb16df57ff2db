#include "analytics/client/default_events_tracker.h"

#include "analytics/client/default_events.h"
#include "analytics/client/zent_beacon_client.h"
#include "platform/input/input.h"
#include "services/storage/saved_data.h"
#include "services/system/system_utils.h"

namespace rozized::ZentBeaconPackage {
namespace {

constexpr const char* SAVED_DATA_SAVE_KEY = "zentbeacon_ping_last_timestamp";

const engine::PhaseHook createAtStartUp(engine::Phase::AfterFirstScene, [] {
    engine::Entity& host = engine::Entity::Create("[ZENTBEACON DEFAULT EVENTS]");
    engine::Scenes::MakePersistent(host);
    host.AddComponent<DefaultEventsTracker>();
});

}  // namespace

void DefaultEventsTracker::OnStart() {
    lastEventTime = SavedData::GetDouble(SAVED_DATA_SAVE_KEY);
    if (SavedData::first_run) DefaultEvents::TrackFirstOpen();
    DefaultEvents::TrackAppOpen();
}

void DefaultEventsTracker::OnUpdate() {
    timer += TimeUtils::capped_unscaled_delta_time();
    if (!sessionStartTracked) CheckSessionStart();
    CheckPing();
}

void DefaultEventsTracker::OnPause(bool paused) {
    if (paused) DefaultEvents::TrackGameplayTime(timer);
}

const EventConfig* DefaultEventsTracker::RulesOf(std::string_view eventName) {
    return ZentBeaconClient::IsInitialized() ? ZentBeaconClient::GetConfigForEvent(eventName) : nullptr;
}

void DefaultEventsTracker::CheckSessionStart() {
    if (engine::Input::WasPrimaryPressed()) ++clickCount;
    const EventConfig* rules = RulesOf("session_start");
    if (!rules || clickCount < rules->GetInt("minClicks", 3) || timer < rules->GetFloat("minSessionLength", 5)) return;
    sessionStartTracked = true;
    DefaultEvents::TrackSessionStart();
}

void DefaultEventsTracker::CheckPing() {
    const EventConfig* rules = RulesOf("ping");
    if (!rules) return;
    const double played = SavedData::total_play_time;
    const int interval = GetPingRange(*rules, played);
    if (interval < 1 || lastEventTime + interval >= played || static_cast<int>(played) % interval != 0) return;
    lastEventTime = played;
    SavedData::SetDouble(SAVED_DATA_SAVE_KEY, played);
    DefaultEvents::TrackPingEvent(timer);
}

int DefaultEventsTracker::GetPingRange(const EventConfig& ping, double totalPlayTime) {
    for (const KeyValue& entry : ping.pr) {
        const std::vector<std::string> ends = engine::Split(entry.k, '-');
        if (ends.size() != 2) continue;
        const std::optional<int> low = engine::ParseInt(ends[0]);
        const std::optional<int> high = engine::ParseInt(ends[1]);
        const std::optional<int> interval = engine::ParseInt(entry.v);
        if (low && high && interval && *low < totalPlayTime - *interval && totalPlayTime - *interval < *high)
            return *interval;
    }
    return -1;
}

}  // namespace rozized::ZentBeaconPackage
