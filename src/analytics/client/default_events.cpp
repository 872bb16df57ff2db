#include "analytics/client/default_events.h"

#include "ads/impressions/analytics_helper.h"
#include "ads/services/ad_services.h"
#include "analytics/client/zent_beacon_client.h"
#include "services/config/app_config_data.h"
#include "services/logging/zent_logger.h"
#include "services/storage/saved_data.h"

namespace rozized::ZentBeaconPackage {
namespace {

using std::to_string;
using Parameters = ZentBeaconEvent::Parameters;

constexpr std::size_t EVENT_FIELDS_LENGTH_LIMIT = 80;
constexpr std::size_t kLongestValue = 12;

void Track(const char* name, Parameters parameters = {}) {
    ZentBeaconClient::TryTrackEvent({name, std::move(parameters)});
}

std::string WholeSeconds(double seconds) { return to_string(static_cast<int>(seconds)); }
std::string TotalPlayTime() { return WholeSeconds(SavedData::total_play_time); }
std::optional<std::string> UnlessEmpty(const std::string& text) {
    return text.empty() ? std::nullopt : std::optional(text);
}

Parameters ToParameters(const DefaultEvents::ClubAction& club) {
    return {{"p", club.placement}, {"sp", club.subPlacement}, {"pl", club.panelLocation},
            {"a", club.action},    {"c", club.category},      {"l", club.label}};
}

void AddEventParameter(ZentBeaconEvent& event, const char* key, const std::string& value, const char* title,
                       std::size_t limit) {
    if (value.empty()) return;
    const std::string_view kept = engine::Utf16Prefix(value, limit);
    event.eventParameters[key] = kept;
    if (kept.size() == value.size()) return;
    event.isTrimmed = true;
    ZentLogger::LogWarning(
        fmt::format("ZentBeaconWrapper::AddEventParameter - {}, Name '{}' exceeds {} characters. Trimming...",
                    event.eventName, title, limit));
}

class ZentBeaconAdTracker : public IOnTrackAdImpressionEvent {
    Trackers GetTracker() const override { return Trackers::zentbeacon; }
    void TrackAdImpressionEvent(const AdImpression& ad) override {
        DefaultEvents::TrackAdImpression(ad.network, ad.type, AdServices::total_shown, to_string(ad.count), ad.location,
                                         ad.data);
    }
};

const engine::PhaseHook connectAtStartUp(engine::Phase::BeforeSplash, [] {
    ZentBeaconListener::SetListener(std::make_unique<BasePackageConnector>());
    AnalyticsHelper::onTrackAdImpressionEvents.push_back(std::make_shared<ZentBeaconAdTracker>());
});

}  // namespace

void DefaultEvents::TrackZentbeaconConfigLoaded(Text url, int milliseconds) {
    Track("zentbeacon_config", {{"u", url}, {"t", to_string(milliseconds)}});
}

void DefaultEvents::TrackFirstOpen() { Track("first_open"); }
void DefaultEvents::TrackAppOpen() { Track("app_open"); }
void DefaultEvents::TrackSessionStart() { Track("session_start"); }

void DefaultEvents::TrackGameplayTime(double sessionSeconds) {
    Track("gameplay_time", {{"t", TotalPlayTime()}, {"c", WholeSeconds(sessionSeconds)}});
}

void DefaultEvents::TrackPingEvent(double sessionSeconds) {
    Track("ping", {{"t", TotalPlayTime()}, {"c", WholeSeconds(sessionSeconds)}});
}

void DefaultEvents::TrackAdImpression(Text network, Text format, int countInSession, Text countInLifetime,
                                      Text location, const ImpressionData* data) {
    Parameters parameters{{"n", network}};
    if (data) parameters["s"] = data->ad_source;
    parameters["f"] = format;
    parameters["i"] = to_string(countInSession);
    parameters["t"] = countInLifetime;
    parameters["st"] = WholeSeconds(ZentBeaconClient::RealtimeSinceStartup());
    parameters["tt"] = TotalPlayTime();
    parameters["l"] = location;
    if (data) {
        parameters["r"] = ZentBeaconClient::FormatNumber(data->value);
        parameters["c"] = data->currency;
    }
    Track("ad_impression", std::move(parameters));
}

void DefaultEvents::TrackZentCircleEvent(const ClubAction& action) { Track("zqc", ToParameters(action)); }
void DefaultEvents::TrackZentCircleEventA(const ClubAction& action) { Track("zqc_a", ToParameters(action)); }

void DefaultEvents::TrackZentCircleAgeFeedback(Text ageGroup, int answeredOnShowedCount) {
    Track("zentcircle_age_feedback", {{"ag", ageGroup}, {"sc", to_string(answeredOnShowedCount)}});
}

void BasePackageConnector::TrackConfigLoaded(Text source, int milliseconds) {
    Track("app_config", {{"u", source}, {"t", to_string(milliseconds)}});
}

void BasePackageConnector::TrackFPS(int seconds, int totalAverage, int minuteAverage) {
    Track("fps", {{"t", to_string(seconds)}, {"sf", to_string(totalAverage)}, {"mf", to_string(minuteAverage)}});
}

void BasePackageConnector::TrackLocationFPS(Text location, int fps) {
    Track("fps_location", {{"n", location}, {"f", to_string(fps)}});
}

void BasePackageConnector::TrackCustomEvent(Text name, Text category, Text action, Text label,
                                            std::optional<double> value, const OnSent& onSent) {
    if (name.empty())
        return ZentLogger::LogError("ZentBeaconWrapper::TrackCustomEvent() - , Name is null or empty ...");
    ZentBeaconEvent event{.eventName = name, .eventType = EventType::customEvent};
    AddEventParameter(event, "c", category, "c", EVENT_FIELDS_LENGTH_LIMIT);
    AddEventParameter(event, "a", action, "a", EVENT_FIELDS_LENGTH_LIMIT);
    AddEventParameter(event, "l", label, "l", EVENT_FIELDS_LENGTH_LIMIT);
    if (value) AddEventParameter(event, "v", ZentBeaconClient::FormatNumber(*value), "value", kLongestValue);
    if (onSent) event.sendResultAction = [onSent](SendResult result) { onSent(static_cast<int>(result)); };
    ZentBeaconClient::TryTrackEvent(std::move(event));
}

void BasePackageConnector::TrackPageView(Text label, std::optional<int> secondsSpent) {
    const double now = engine::Time::Real();
    Track("page_view",
          {{"l", label},
           {"t", WholeSeconds(secondsSpent ? *secondsSpent : now - std::exchange(lastPageViewEventTime, now))}});
}

void BasePackageConnector::TrackAdLoaded(int loadTime, bool success, Text failReason, int attempt, Text network,
                                         Text format) {
    Track("ad_load", {{"t", to_string(loadTime)},
                      {"s", success ? "1" : "0"},
                      {"e", UnlessEmpty(failReason)},
                      {"a", to_string(attempt)},
                      {"n", network},
                      {"f", format}});
}

void BasePackageConnector::TrackZentcircleConfigLoaded(Text url, int milliseconds) {
    Track("zentcircle_config", {{"u", url}, {"t", to_string(milliseconds)}});
}

void BasePackageConnector::TrackInstall(const InstallTrackerData& data) {
    Parameters parameters{{"t", to_string(data.timestamp)},
                          {"k", data.keyword},
                          {"sa", data.SourceBundleId()},
                          {"ta", data.target},
                          {"r", data.referrer}};
    if (const int test = data.SourceABTestId()) parameters["sabid"] = to_string(test);
    if (const int variant = data.SourceABTestVariantId()) parameters["sabv"] = to_string(variant);
    if (const int version = data.SourceVersion()) parameters["sv"] = to_string(version);
    Track("crosspromo_install", std::move(parameters));
}

void BasePackageConnector::TrackAdFinished(Text network, Text source, Text format, Text location) {
    Track("ad_finished", {{"n", network}, {"s", UnlessEmpty(source)}, {"f", format}, {"l", location}});
}

void BasePackageConnector::TrackAdClick(Text network, Text source, Text format, Text location) {
    Track("ad_click", {{"n", network}, {"s", UnlessEmpty(source)}, {"f", format}, {"l", location}});
}

void BasePackageConnector::TrackAdMisconfiguration(Text location, const std::vector<const AppConfigAd*>& ads) {
    std::string campaigns;
    bool sawNull = false;
    for (const AppConfigAd* ad : ads) {
        if (ad) {
            campaigns += to_string(ad->campaign_id) + ";";
        } else if (!std::exchange(sawNull, true)) {
            campaigns += "hasNullCampaign;";
        }
    }
    Track("ad_misconfiguration", {{"l", location}, {"ta", to_string(ads.size())}, {"acd", UnlessEmpty(campaigns)}});
}

}  // namespace rozized::ZentBeaconPackage
