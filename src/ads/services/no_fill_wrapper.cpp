/*
 * Refuses each showing with false and logs some of the refusals, within a time gap and a total
 * count.
 */
#include "ads/services/no_fill_wrapper.h"

#include "services/logging/zent_logger.h"

namespace rozized {

NoFillWrapper::NoFillWrapper() {
    service_id = SERVICE_NO_FILL;
    title = "NoFill";
    state = STATE_ENABLED;
}

bool NoFillWrapper::ShowAd(const AdPtr& ad) {
    const float now = engine::Time::UnscaledNow();
    // An event logged at 25 s silences showings up to and including 35 s, and the tenth event is
    // this object's last.
    if (nextEventAvailableAt < now && eventsPerSession < MAX_EVENTS_PER_SESSION) {
        const std::shared_ptr<AdLocation> location = ad ? ad->Location() : nullptr;
        ZentLogger::Log("NoFillWrapper::ShowAd Tracking event No Fill for '" +
                        (location ? location->keyword.getKeyword() : std::string()) + "' location");
        nextEventAvailableAt = now + EVENT_TIMEOUT;
        ++eventsPerSession;
    }
    return false;
}

}  // namespace rozized
