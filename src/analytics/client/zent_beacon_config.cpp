/*
 * Maps the service's answer onto fields by key and applies the rules of each event name.
 * EventConfig::CanSend only reads the counters and UpdateStats moves them, so a caller asks first
 * and counts afterwards. Throttling takes effect only once UpdateEventThrottling has handed the
 * window and threshold to the event rules; until then UpdateStats just raises the sent count.
 */
#include "analytics/client/zent_beacon_config.h"

#include "services/system/system_utils.h"
#include "services/tools/sdk_debug.h"

namespace rozized::ZentBeaconPackage {

void KeyValue::Describe(engine::Type<KeyValue>& type) {
    type.Field("k", &KeyValue::k);
    type.Field("v", &KeyValue::v);
}

void EventConfig::Describe(engine::Type<EventConfig>& type) {
    type.Field("ev", &EventConfig::ev);
    type.Field("en", &EventConfig::en);
    type.Field("mts", &EventConfig::mts);
    type.Field("mp", &EventConfig::mp);
    type.Field("p", &EventConfig::p);
    type.Field("pr", &EventConfig::pr);
}

std::string EventConfig::GetString(std::string_view key, const std::string& fallback) const {
    const auto entry = std::ranges::find(pr, key, &KeyValue::k);
    return entry == pr.end() ? fallback : entry->v;
}

// An absent key and an empty value both give the fallback.
float EventConfig::GetFloat(std::string_view key, float fallback) const {
    const std::string text = GetString(key);
    return text.empty() ? fallback : MathUtils::ParseFloat(text, fallback);
}

bool EventConfig::GetBool(std::string_view key) const {
    const std::string word = engine::ToLower(GetString(key));
    return word == "true" || word == "t" || word == "1";
}

// The first failing test names the reason. A ban also clears `en`, so the flag beside it tells a
// throttled name from one the service disabled. With `p` 0.3 a player at 0.3 passes and one at
// 0.31 doesn't. With `mts` 3 the fourth event is refused, and 0 refuses all.
SendResult EventConfig::CanSend(double userPercentage, std::size_t parameterCount) const {
    if (!en) return eventThrottlingReached ? SendResult::FailedThrottleLimitsReached : SendResult::FailedEventDisabled;
    if (p < userPercentage) return SendResult::FailedEventPercentage;
    if (mts >= 0 && sentEvents >= mts) return SendResult::FailedEventTrackLimitsReached;
    if (mp >= 0 && std::cmp_greater(parameterCount, mp)) return SendResult::FailedParameterCountExceeded;
    return SendResult::Success;
}

void EventConfig::UpdateStats(float eventTime, float now) {
    ++sentEvents;
    if (!throttling) return;
    // Only the front is checked for age, which relies on times arriving oldest first. With a
    // window of 10 and a threshold of 3, events at 1, 5 and 12 leave two, as 1 + 10 < 12; another
    // at 14 makes three and sets the ban.
    lastEvents.push_back(eventTime);
    while (!lastEvents.empty() && lastEvents.front() + throttling->window < now) lastEvents.pop_front();
    if (std::cmp_less(lastEvents.size(), throttling->threshold)) return;
    en = false;
    eventThrottlingReached = true;
    SDKDebug::Log(SDKDebug::ServiceName::ZentBeacon,
                  "EventConfig::UpdateThrottling(ZentBeaconEvent) - " + ev + " is banned for this session!");
}

void ZentBeaconConfig::Describe(engine::Type<ZentBeaconConfig>& type) {
    type.Field("country", &ZentBeaconConfig::country);
    type.Field("trackingEndpoint", &ZentBeaconConfig::trackingEndpoint);
    type.Field("defaultEventsEnabled", &ZentBeaconConfig::defaultEventsEnabled);
    type.Field("customEventsEnabled", &ZentBeaconConfig::customEventsEnabled);
    type.Field("maxSessionLength", &ZentBeaconConfig::maxSessionLength);
    type.Field("value_schema", &ZentBeaconConfig::value_schema);
    type.Field("platformId", &ZentBeaconConfig::platformId);
    type.Field("timestamp", &ZentBeaconConfig::timestamp);
    type.Field("eventThrottlingEnabled", &ZentBeaconConfig::eventThrottlingEnabled);
    type.Field("eventThrottlingWindow", &ZentBeaconConfig::eventThrottlingWindow);
    type.Field("eventThrottlingThreshold", &ZentBeaconConfig::eventThrottlingThreshold);
    type.Field("defaultEvents", &ZentBeaconConfig::defaultEvents);
    type.Field("customEvents", &ZentBeaconConfig::customEvents);
}

// The pointers lead into the config's own lists, so they last only until a list grows or is
// replaced.
std::vector<EventConfig*> ZentBeaconConfig::AllEvents() {
    std::vector<EventConfig*> events;
    if (defaultEvents) {
        for (EventConfig& event : *defaultEvents) events.push_back(&event);
    }
    for (EventConfig& event : customEvents) events.push_back(&event);
    return events;
}

void ZentBeaconConfig::UpdateEventThrottling() {
    if (!eventThrottlingEnabled) return;
    for (EventConfig* event : AllEvents())
        event->SetThrottlingParameters(eventThrottlingWindow, eventThrottlingThreshold);
}

}  // namespace rozized::ZentBeaconPackage
