/*
 * Runs the part of a showing that network adapters share, and reports ad events. ShowAd notes what
 * is shown and starts a timeout, Update counts it down while the state says an ad is showing, and
 * AdCompleted returns the service to enabled and raises OnAdCompleted. Answers from a network
 * reach the ads by type and key through the setters, which change the records that AdServices
 * polls. TrackEvent takes each accepted event to the shared counters in AdServices, the analytics
 * helper, the tracker link and, for clicks and finishes, the beacon.
 */
#include "ads/services/ad_service.h"

#include "ads/impressions/analytics_helper.h"
#include "ads/services/ad_services.h"
#include "platform/net/uri.h"
#include "services/beacon/zent_beacon.h"
#include "services/config/app_config.h"
#include "services/system/system_utils.h"

namespace rozized {
namespace {

bool IsFullScreenCounted(const std::string& type) {
    return type == AdData::TYPE_VIDEO || type == AdData::TYPE_INTERSTITIAL_VIDEO || type == AdData::TYPE_INTERSTITIAL;
}

}  // namespace

AdService::AdService() {
    LogSDKVersions();
    // The handlers call the virtual methods at the time of the event, so an adapter's override
    // receives the units.
    AdServices::OnAddInGameAdUnit.Add(this, [this](InGameAdUnit& unit) { OnAddInGameAdUnit(unit); });
    AdServices::OnRemoveInGameAdUnit.Add(this, [this](InGameAdUnit& unit) { OnRemoveInGameAdUnit(unit); });
}

void AdService::SetData(const AppConfigAdNetwork& network) {
    title = network.title;
    // Ads hold their own copies of these limits and take them in AdData::SetAdService, so SetData
    // has to run before the ads are attached, as it does in AdServices::ReadAppConfig.
    max_interstitial_attempts = network.settings.max_interstitial_attempts;
    max_interstitial_video_attempts = network.settings.max_interstitial_video_attempts;
    max_rewarded_video_attempts = network.settings.max_rewarded_video_attempts;
    max_panel_attempts = network.settings.max_panel_attempts;
    max_banner_attempts = network.settings.max_banner_attempts;
    max_in_game_attempts = network.settings.max_in_game_attempts;
    test_mode = network.settings.test_mode > 0;
}

// Leaves the state alone: the adapter has to set STATE_SHOWING_AD itself, because AdServices ends
// the showing as soon as it finds its active service in another state.
bool AdService::ShowAd(const AdPtr& ad) {
    ad_failed_timeout = AD_FAILED_TIMEOUT_ANDROID;
    ad_showing = ad;
    ad_show_start = engine::Time::Real();
    // An ad shared by several locations is tied to one at a time. The shared pointer taken here
    // keeps that location alive even if the manager drops it meanwhile.
    location_showing = ad ? ad->Location() : nullptr;
    return true;
}

// Answers as the showing did: a refusal taken for a success would keep the manager from trying the next network.
bool AdService::ShowInGameAd(const AdPtr& ad, const AdShowParameters& /*parameters*/) { return ShowAd(ad); }

void AdService::Update() {
    if (state != STATE_SHOWING_AD) return;
    ad_failed_timeout -= TimeUtils::capped_unscaled_delta_time();
    if (ad_failed_timeout <= 0) AdCompleted(true);
}

void AdService::AdCompleted(bool completed) {
    // The comparison binds before the ||: with a reward time of 15, a showing closed after 20
    // seconds counts as watched even when completed is false.
    ad_completed = engine::Time::Real() - ad_show_start > AppConfig::settings.ad_reward_time || completed;
    // Set before the event, so that a listener finds the service free again.
    state = STATE_ENABLED;
    if (!title.empty() && ad_showing && !ad_showing->type.empty()) {
        OnAdCompleted.Raise(title, ad_showing->type, ad_completed);
    }
}

template <class F>
void AdService::ForEachAd(const std::optional<std::string>& key, const std::string& type, F action) const {
    for (const AdPtr& ad : ads) {
        // No key at all matches every ad of the type, whereas an empty key is still a key and has
        // to be equal.
        if (ad->type == type && (!key || ad->key == *key)) action(*ad);
    }
}

void AdService::SetAdLoaded(const std::optional<std::string>& key, const std::string& type) {
    ForEachAd(key, type, [](AdData& ad) { ad.SetLoaded(); });
}

void AdService::SetAdCached(const std::optional<std::string>& key, const std::string& type) {
    ForEachAd(key, type, [](AdData& ad) { ad.SetCached(); });
}

void AdService::SetAdEmpty(const std::optional<std::string>& key, const std::string& type) {
    ForEachAd(key, type, [](AdData& ad) { ad.SetEmpty(); });
}

void AdService::SetAdFailedToLoad(const std::optional<std::string>& key, const std::string& type) {
    ForEachAd(key, type, [](AdData& ad) { ad.SetFailedToLoad(); });
}

int AdService::GetAdState(const std::optional<std::string>& key, const std::string& type) const {
    for (const AdPtr& ad : ads) {
        // With no key the first ad of the type answers for all of them, in the order they were
        // attached.
        if (ad->type == type && (!key || ad->key == *key)) return ad->state;
    }
    return -1;
}

bool AdService::TryGetImpressionRate(const std::string& ad_type, double& rate) const {
    rate = 0;
    if (!ad_impression_rate) return false;
    const AppConfigAdImpressionRate& rates = *ad_impression_rate;
    const std::pair<const char*, double> fields[] = {
        {AdData::TYPE_INTERSTITIAL, rates.interstitial},
        {AdData::TYPE_INTERSTITIAL_VIDEO, rates.interstitial_video},
        {AdData::TYPE_STATIC, rates.static_image},
        {AdData::TYPE_VIDEO, rates.video},
        {AdData::TYPE_BANNER, rates.banner},
        {AdData::TYPE_MORE_APPS, rates.more_apps},
        {AdData::TYPE_PANEL, rates.panel},
        {AdData::TYPE_PLAYABLE, rates.playable},
    };
    // In-game ads have no entry, so they end in false. Only the result tells an unknown type from
    // a configured rate of 0, as rate is 0 in both cases.
    for (const auto& [type, value] : fields) {
        if (ad_type == type) {
            rate = value;
            return true;
        }
    }
    return false;
}

void AdService::UpdateSessionAdStats(const std::string& event_type, const std::string& ad_type) const {
    if (event_type != EVENT_SHOW) return;
    if (ad_type == AdData::TYPE_INTERSTITIAL) ++AdServices::interstitials_shown;
    if (ad_type == AdData::TYPE_INTERSTITIAL_VIDEO) ++AdServices::interstitial_videos_shown;
    if (ad_type == AdData::TYPE_VIDEO) ++AdServices::rewarded_videos_shown;
    if (ad_type == AdData::TYPE_PLAYABLE) ++AdServices::playables_shown;
    if (ad_type == AdData::TYPE_IN_GAME) ++AdServices::in_game_ads_shown;
    // Comes on top of the counter for the type: one interstitial raises two counters, while a
    // playable or an in-game ad leaves the total as it was.
    if (IsFullScreenCounted(ad_type)) ++AdServices::total_shown;
}

std::string AdService::TrackingUrl(const std::string& event_type, const AdLocation* location,
                                   const std::string& ad_type) const {
    using engine::Uri;
    std::string url = AppConfig::settings.ad_tracker_link + "?action=" + Uri::Escape(event_type) +
                      "&ad_network=" + Uri::Escape(title) + "&ad_network_id=" + std::to_string(service_id) +
                      "&ad_type=" + Uri::Escape(ad_type);
    if (event_type == EVENT_SHOW) {
        // TrackEvent has already counted this showing, so the first full-screen ad of a run
        // reports 1. Other types report 0.
        url += "&ad_count=" + std::to_string(IsFullScreenCounted(ad_type) ? AdServices::total_shown : 0);
    }
    if (location) {
        url += "&ad_id=" + std::to_string(location->ad_id);
        url += "&ad_key=" + Uri::Escape(location->ad ? location->ad->key : "");
        url += "&ad_location=" + Uri::Escape(location->keyword.getKeyword());
        url += "&ad_campaign_id=" + std::to_string(location->campaign_id);
    }
    return url;
}

void AdService::TrackEvent(const std::string& event_type, const AdLocation* location, const std::string& ad_type,
                           const ImpressionData* impression_data, bool track_to_third_parties) {
    if (event_type.empty() || ad_type.empty() || title.empty()) return;
    if (event_type == EVENT_REQUEST && !AppConfig::settings.ad_requests_tracker_enabled) return;

    UpdateSessionAdStats(event_type, ad_type);
    AnalyticsHelper::IncreaseAdImpressionCounter();
    if (track_to_third_parties) {
        AnalyticsHelper::TrackAdImpressions(title, event_type, location ? location->keyword.getKeyword() : "", ad_type,
                                            impression_data, AnalyticsHelper::ALL_TRACKERS);
    }
    StatsTracker::CallUrl(TrackingUrl(event_type, location, ad_type));

    // Both reports name the place of the ad; without one there is nothing to tell.
    if (!location) return;
    const std::string source = impression_data ? impression_data->ad_source : "";
    if (event_type == EVENT_CLICK) {
        ZentBeaconListener::Get().TrackAdClick(title, source, ad_type, location->keyword.getKeyword());
    } else if (event_type == EVENT_FINISHED) {
        ZentBeaconListener::Get().TrackAdFinished(title, source, ad_type, location->keyword.getKeyword());
    }
}

}  // namespace rozized
