/*
 * Decides from counts in the saved data whether a gameplay event goes out, then logs it and passes
 * it to ZentBeacon. The public forms differ in how they count, but they all send through
 * SendCustomEvent, which also keeps the session count. Except for SendOnceEvent with its suffix,
 * the counting forms use the bare stat as the key, so a stat sent through two of them shares one
 * count.
 */
#include "analytics/events/zent_beacon_wrapper.h"

#include "foundation/logging/log.h"
#include "services/beacon/zent_beacon.h"
#include "services/storage/saved_data.h"

namespace rozized {
namespace {

// Compared with the bare stat. The forms that add a suffix must therefore check before labelling,
// since a labelled stat no longer matches in SendCustomEvent.
constexpr std::string_view DISABLED_EVENTS[] = {
    Stats::PRINTED_PHOTO_IN_SECURITY_ROOM,
    Stats::TURNED_ON_ALARM_IN_SECURITY_ROOM,
    Stats::PLACED_PHOTO_ON_SECURITY_ROOM_BOARD,
    Stats::OPENED_DRAWER_IN_SECURITY_ROOM,
    Stats::USED_PHOTO_BOOTH,
    Stats::PLACED_PHOTO_TO_PHOTO_BOOTH_STAND,
    Stats::COOKED_BUN,
    Stats::CREATED_RAW_BUN_WITH_ANIMATION,
    Stats::CREATED_RAW_BUN_WITH_ROLLING_PIN,
    Stats::DECORATED_BUN_WITH_FRUITS,
    Stats::DECORATED_BUN_WITH_CREAM,
    Stats::DRAINED_TOILET_WATER,
    Stats::FILLED_COFFEE_MACHINE,
    Stats::MADE_COFFEE,
    Stats::MADE_LATTE,
    Stats::USED_TOILET_AS_TRASH_BIN,
    Stats::REMOVED_TRASH_FROM_TOILET_BY_CLICKING,
    Stats::REMOVED_TRASH_FROM_TOILET_BY_FLUSING,
    Stats::CREATED_NORMAL_COCKTAIL,
    Stats::CREATED_SPECIAL_COCKTAIL,
    Stats::CREATED_BAD_COCKTAIL,
    Stats::PLACED_CHARACTER_TO_HAIR_WASH_CHAIR,
    Stats::PLACED_CHARACTER_TO_HAIR_ROBOT_CHAIR,
    Stats::PLACED_CHARACTER_TO_BEARD_ROBOT_CHAIR,
    Stats::PLACED_CHARACTER_TO_CAR_CHAIR,
    Stats::USED_PERFUME_ON_CHARACTER,
    Stats::CHANGED_LIPS_COLOR,
    Stats::CHANGED_EYEBROWS_COLOR,
    Stats::CHANGED_EYE_LASHES_COLOR,
    Stats::CHANGED_BLUSH_COLOR,
    Stats::CHANGED_EYE_SHADOWS_COLOR,
    Stats::USED_MAKEUP_WIPES,
    Stats::PLACED_ITEMS_ON_CHECKOUT_COUNTER,
};
constexpr int kUsualEventsPerSession = 450;
constexpr engine::Color kRed{1, 0, 0, 1};

int sessionEventsCounter = 0;
// A start of the engine after a shutdown in the same process is a session of its own.
const engine::PhaseHook newSessionAtShutdown(engine::Phase::Shutdown, [] { sessionEventsCounter = 0; });

// Also logs the refusal, so callers can simply return.
bool IsEventDisabled(const std::string& stat) {
    const bool disabled = std::ranges::count(DISABLED_EVENTS, stat) > 0;
    if (disabled) ZentBeaconWrapper::LogDisabledEvent(stat);
    return disabled;
}

// Works on a copy, so the caller's info keeps its bare stat, which is still needed as the key for
// saving. A PlayTimeEventInfo is cut down to its base here, which loses nothing because it adds no
// fields.
EventInfo Labelled(EventInfo info, std::string label) {
    info.StatName = std::move(label);
    return info;
}

void LogEvent(std::string_view lead, const EventInfo& info, engine::Color color) {
    // Leaves before any text is built when the area is filtered out.
    if (!Log::Passes(LogArea::ZentBeaconEvents)) return;
    const auto tint = [color](const auto& value) { return Log::WrapWithColorTag(fmt::to_string(value), color); };
    Log::Message(fmt::format("{} {} event in {} category, {} sub category with a stat {} value of {}.", lead,
                             tint(info.EventName.ToString()), tint(info.Category.ToString()),
                             tint(info.SubCategory.ToString()), tint(info.StatName), tint(info.Value)),
                 LogArea::ZentBeaconEvents);
}

void LogRefusal(const std::string& reason, const EventInfo& info) { LogEvent(reason + ". Event info:", info, kRed); }

std::string InRed(int number) { return Log::WrapWithColorTag(std::to_string(number), kRed); }

void HandOver(const EventInfo& info, engine::Color color) {
    LogEvent("Sending", info, color);
    ZentBeacon::TrackEvent(info.EventName.ToString(), info.Category.ToString(), info.SubCategory.ToString(),
                           info.StatName, info.Value);
}

// The stat name as passed in, suffix included, is the key. The flag records that the event was
// handed over, not that the service accepted it.
void SendUnlessSent(const EventInfo& info) {
    if (SavedData::GetInt(info.StatName) != 0) return LogRefusal("One Time Event already was sent", info);
    ZentBeaconWrapper::SendCustomEvent(info);
    SavedData::SetInt(info.StatName, 1);
}

}  // namespace

PlayTimeEventInfo::PlayTimeEventInfo(EventNames::EventName eventName, Categories::EventCategory category,
                                     SubCategories::SubCategory subCategory, std::string statName)
    : EventInfo{eventName, category, subCategory, std::move(statName), static_cast<int>(SavedData::total_play_time)} {}

PlayTimeEventInfo::PlayTimeEventInfo(SubCategories::SubCategory subCategory, std::string statName)
    : PlayTimeEventInfo(EventNames::PLAYER_BEHAVIOUR, Categories::AREA_NAME, subCategory, std::move(statName)) {}

void ZentBeaconWrapper::SendOnceEvent(const PlayTimeEventInfo& info) {
    if (!IsEventDisabled(info.StatName)) SendUnlessSent(Labelled(info, info.StatName + "_once"));
}

void ZentBeaconWrapper::SendOneTimeEvent(const PlayTimeEventInfo& info) {
    if (!IsEventDisabled(info.StatName)) SendUnlessSent(info);
}

// The count covers occurrences, sent or not, and is part of the label: with an interval of 5 the
// first goes out as "_1_time" and the fifth as "_5_times". The interval must not be zero, since it
// divides from the second occurrence on.
void ZentBeaconWrapper::SendIntervalEvent(const PlayTimeEventInfo& info, int interval, int maxInterval) {
    if (IsEventDisabled(info.StatName)) return;
    const int count = SavedData::GetInt(info.StatName) + 1;
    const EventInfo counted = Labelled(info, fmt::format("{}_{}_times", info.StatName, count));
    // Returns before saving, so the stored count stops at the maximum: with 25 stored, each later
    // call computes 26 and is refused.
    if (count > maxInterval) return LogRefusal("Interval Event reached max limit", counted);

    if (count == 1) {
        SendCustomEvent(Labelled(info, info.StatName + "_1_time"));
    } else if (count % interval == 0) {
        SendCustomEvent(counted);
    } else {
        // At the seventh occurrence with an interval of 5, 7 % 5 is 2, so 3 more are needed.
        LogRefusal("Interval Event was not sent. Actions amount till send: " + InRed(interval - count % interval),
                   counted);
    }
    SavedData::SetInt(info.StatName, count);
}

// Unlike the interval form, this counts only the events sent, so the stored number never passes
// the limit through this method.
void ZentBeaconWrapper::SendLimitedEvent(const PlayTimeEventInfo& info, int maxSendAmount) {
    if (IsEventDisabled(info.StatName)) return;
    const int sent = SavedData::GetInt(info.StatName);
    if (sent >= maxSendAmount) return LogRefusal("Limited Event reached max limit of " + InRed(maxSendAmount), info);
    SendCustomEvent(info);
    SavedData::SetInt(info.StatName, sent + 1);
}

void ZentBeaconWrapper::SendCustomEvent(const EventInfo& info) {
    if (IsEventDisabled(info.StatName)) return;
    HandOver(info, Colors::lightGreen);
    // The equality holds just once in a session, at event 451. The notice goes straight to
    // HandOver, so it neither raises the counter nor comes back through here.
    if (++sessionEventsCounter == kUsualEventsPerSession + 1) {
        HandOver(PlayTimeEventInfo({"Others"}, {"Misc"}, {"Events"}, "max_events_per_session_reached"), kRed);
    }
}

bool ZentBeaconWrapper::WasOnceEventSent(const std::string& statName) {
    // The suffix must match the one in SendOnceEvent. A stat sent by SendOneTimeEvent isn't found
    // here.
    return SavedData::GetInt(statName + "_once") != 0;
}

void ZentBeaconWrapper::LogDisabledEvent(std::string_view eventStat) {
    Log::MessageFormat(LogArea::ZentBeaconEvents,
                       "Tried sending event stat: {0}. This event is added to disabled events list.",
                       engine::Color{0.5f, 0.5f, 0.5f, 1}, eventStat);
}

}  // namespace rozized
