#pragma once

#include "analytics/events/event_vocabulary.h"
#include "analytics/events/stats.h"

namespace rozized {

struct EventInfo {
    EventNames::EventName EventName;
    Categories::EventCategory Category;
    SubCategories::SubCategory SubCategory;
    std::string StatName;
    int Value = 0;
};

/// An event whose value is the total play time, in whole seconds, at the moment it is made.
struct PlayTimeEventInfo : EventInfo {
    PlayTimeEventInfo(EventNames::EventName eventName, Categories::EventCategory category,
                      SubCategories::SubCategory subCategory, std::string statName);
    /// The usual case: player behaviour in the current area.
    PlayTimeEventInfo(SubCategories::SubCategory subCategory, std::string statName);
};

/// How the game reports what the player does. Each form counts a stat in the saved data to decide whether this
/// occurrence is sent. With no analytics service running, nothing leaves.
///
///     ZentBeaconWrapper::SendOnceEvent({SubCategories::SECRETS, Stats::FOUND_HOT_SAUCE});
class ZentBeaconWrapper {
public:
    /// Once per installation, as the stat followed by "_once".
    static void SendOnceEvent(const PlayTimeEventInfo& info);
    /// Once per installation, as the bare stat.
    static void SendOneTimeEvent(const PlayTimeEventInfo& info);
    /// The first occurrence and every `interval`-th, up to `maxInterval` occurrences.
    static void SendIntervalEvent(const PlayTimeEventInfo& info, int interval = Intervals::INTERVAL_5,
                                  int maxInterval = Limits::LIMIT_25);
    static void SendLimitedEvent(const PlayTimeEventInfo& info, int maxSendAmount);
    /// Every time.
    static void SendCustomEvent(const EventInfo& info);

    static bool WasOnceEventSent(const std::string& statName);
    static void LogDisabledEvent(std::string_view eventStat);
};

}  // namespace rozized
