/*
 * Turns ad events into AdImpression records for the registered listeners, and completes and
 * requests tracking URLs. TrackAdImpressions filters the event, reads the saved count and lets
 * Dispatch go through the listeners twice, first for the impression and then for the day since
 * first launch. It does not raise the count itself: IncreaseAdImpressionCounter has to run
 * beforehand if an ad is to be included in its own number.
 */
#include "ads/impressions/analytics_helper.h"

#include "platform/net/http.h"
#include "platform/net/uri.h"
#include "services/config/app_config.h"
#include "services/logging/zent_logger.h"
#include "services/storage/saved_data.h"
#include "services/system/system_utils.h"
#include "services/tools/sdk_debug.h"

namespace rozized {
namespace {

constexpr const char* TOTAL_ADS_SHOWED_SAVE_KEY = "total_ads_finished";
constexpr std::string_view kFullScreenTypes[] = {"interstitial", "interstitial_video", "video", "playable"};
constexpr int kMilestones[] = {10, 20, 30, 40, 50};
constexpr int kFirstDayMilestones[] = {2, 4, 6, 8, 10, 15, 20, 25};
constexpr double kSecondsPerDay = 86400;

// Each start of the engine puts in its trackers.
const engine::PhaseHook forgetAtShutdown(engine::Phase::Shutdown,
                                         [] { AnalyticsHelper::onTrackAdImpressionEvents.clear(); });

void Dispatch(const AdImpression& ad, int trackers) {
    // Trackers are bits: a sum of 5 serves firebase (1) and zentbeacon (4) but not singular (2).
    const auto isServed = [trackers](const auto& listener) {
        return static_cast<int>(listener->GetTracker()) & trackers;
    };
    for (const auto& listener : AnalyticsHelper::onTrackAdImpressionEvents) {
        if (isServed(listener)) listener->TrackAdImpressionEvent(ad);
        // This does not look at `trackers`, so the event is raised even when the zentbeacon
        // listener itself is not served. Without such a listener it is not raised at all.
        if (listener->GetTracker() == Trackers::zentbeacon && std::ranges::count(kFullScreenTypes, ad.type) > 0) {
            AnalyticsHelper::OnFullScreenImpression.Raise();
        }
    }

    // Counts whole periods of 24 hours, not calendar days: 80000 seconds give 0 and 90000 give 1.
    // The cast cuts towards zero, so a clock set back by less than a day still gives 0.
    const int days = static_cast<int>((TimeUtils::UnixTime() - SavedData::first_launch_timestamp) / kSecondsPerDay);
    // Without a first launch time, or with a clock a day or more behind it, the day events are
    // left out; the impressions have already gone out.
    if (SavedData::first_launch_timestamp <= 0 || days < 0) return;
    for (const auto& listener : AnalyticsHelper::onTrackAdImpressionEvents) {
        if (isServed(listener)) listener->TrackAdDayImpressionEvents(days, ad);
    }
}

}  // namespace

std::string AdImpression::Milestone() const {
    // Only an exact count matches: 10 gives "ad_finished_10", 11 gives an empty string.
    return std::ranges::count(kMilestones, count) > 0 ? fmt::format("ad_finished_{}", count) : "";
}

std::string AdImpression::FirstDayMilestone(int daysSinceInstall) const {
    // On day 0, count 4 gives "ad_finished_24h_4". Counts 10 and 20 are in both lists, so one ad
    // can reach both kinds of milestone.
    const bool reached = daysSinceInstall <= 0 && std::ranges::count(kFirstDayMilestones, count) > 0;
    return reached ? fmt::format("ad_finished_24h_{}", count) : "";
}

engine::Node AdImpression::Summary() const {
    engine::Node parameters = engine::Node::Map();
    parameters.Set("ad_network", network);
    parameters.Set("ad_type", type);
    parameters.Set("finished_count", std::to_string(count));
    return parameters;
}

void AnalyticsHelper::TrackAdImpressions(const std::string& network, const std::string& eventType,
                                         const std::string& location, const std::string& adType,
                                         const ImpressionData* data, int trackers) {
    if (adType == "panel" || eventType != "show") return;
    try {
        // `data` is passed on as a bare pointer, possibly null, so a listener that needs it after
        // the call has to copy it. An exception from one listener also ends the round for those
        // after it.
        Dispatch({network, adType, SavedData::GetInt(TOTAL_ADS_SHOWED_SAVE_KEY), location, data}, trackers);
    } catch (const std::exception& error) {
        // The ad must go on whatever becomes of its report.
        ZentLogger::LogWarning(error.what());
    }
}

void AnalyticsHelper::IncreaseAdImpressionCounter() {
    SavedData::SetInt(TOTAL_ADS_SHOWED_SAVE_KEY, SavedData::GetInt(TOTAL_ADS_SHOWED_SAVE_KEY) + 1);
}

void AnalyticsHelper::AppendAdSourceParameterToURL(std::string& url, const ImpressionData* data) {
    if (!data || url.empty()) return;
    const std::size_t query = url.find('?');
    // "a" gets "?", "a?" gets nothing and "a?x=1" gets "&", so the parameter is joined correctly
    // in each case.
    url += query == url.npos ? "?" : query + 1 == url.size() ? "" : "&";
    // Escaping keeps a character such as "&" in the name from starting another parameter.
    url += "ad_source=" + (data->ad_source.empty() ? "unknown" : engine::Uri::Escape(data->ad_source));
}

void StatsTracker::CallUrl(std::string url) {
    if (!AppConfig::settings.ad_tracker_enabled) return;
    const auto complete = [&url](const std::string& marker, const std::string& value) {
        // A parameter that the URL already carries after an "&" keeps its value.
        if (const std::size_t at = url.find(marker); at == 0 || at == url.npos) url += marker + value;
    };
    complete("&platform=", AppConfig::platform_name);
    complete("&bundle_id=", SystemUtils::GetBundleID());
    complete("&app_version=", engine::Application::Version());
    // The answer is not read.
    engine::Http::Send({.url = url, .largestBody = 4096}, engine::Owner::Process(),
                       [url](const engine::HttpResponse& response) {
                           // The callback holds its own copy of the URL, as the answer may come
                           // after CallUrl has returned.
                           if (!response.Succeeded())
                               ZentLogger::Log("Error while requesting url: " + url + " with error: " + response.error);
                       });
    SDKDebug::Log(SDKDebug::ServiceName::StatsTracker, "StatsTracker CallUrl (url: " + url + ")");
}

}  // namespace rozized
