#pragma once

#include <optional>

#include "ads/services/ad_records.h"
#include "platform/core/time.h"
#include "services/config/app_config_data.h"

namespace rozized {

struct ImpressionData;

/// The base of every ad network's adapter. Each operation has a default, so an adapter overrides only what its network
/// does. It also reports what happens to its ads: the run's counters, the tracker link and the analytics services.
class AdService : public engine::Object {
public:
    using AdPtr = std::shared_ptr<AdData>;

    static constexpr int STATE_DISABLED = 0;
    static constexpr int STATE_ENABLED = 1;
    static constexpr int STATE_SHOWING_AD = 2;

    static constexpr const char* EVENT_INITIALIZED = "initialized";
    static constexpr const char* EVENT_REQUEST = "request";
    static constexpr const char* EVENT_LOADED = "load";
    static constexpr const char* EVENT_SHOW = "show";
    static constexpr const char* EVENT_CLICK = "click";
    static constexpr const char* EVENT_FINISHED = "finished";
    static constexpr float AD_FAILED_TIMEOUT_ANDROID = 5.0f;

    // The networks that the configuration may name. Only three have an adapter here.
    static constexpr int SERVICE_CHARTBOOST = 1;
    static constexpr int SERVICE_INMOBI = 2;
    static constexpr int SERVICE_SUPER_AWESOME = 3;
    static constexpr int SERVICE_KIDOZ = 4;
    static constexpr int SERVICE_AD_MOB = 5;
    static constexpr int SERVICE_APP_LOVIN = 6;
    static constexpr int SERVICE_IRONSOURCE = 7;
    static constexpr int SERVICE_FYBER = 8;
    static constexpr int SERVICE_AERSERV = 9;
    static constexpr int SERVICE_AD_COLONY = 10;
    static constexpr int SERVICE_HEYZAP = 11;
    static constexpr int SERVICE_OGURY = 12;
    static constexpr int SERVICE_FLYMOB = 13;
    static constexpr int SERVICE_REVMOB = 14;
    static constexpr int SERVICE_VUNGLE = 15;
    static constexpr int SERVICE_ENGINE_ADS = 16;
    static constexpr int SERVICE_ZENTADS = 17;
    static constexpr int SERVICE_POPJAM = 18;
    static constexpr int SERVICE_PLAYABLE = 19;
    static constexpr int SERVICE_STARTAPP = 20;
    static constexpr int SERVICE_HUAWEI = 21;
    static constexpr int SERVICE_GRAVITE = 22;
    static constexpr int SERVICE_MINTEGRAL = 23;
    static constexpr int SERVICE_ODEEO_PLAYON = 24;
    static constexpr int SERVICE_PLAYWIRE = 25;
    static constexpr int SERVICE_FACEBOOK = 26;
    static constexpr int SERVICE_PANGLE = 27;
    static constexpr int SERVICE_NO_FILL = 28;
    static constexpr int SERVICE_ORGANIC = 29;
    static constexpr int SERVICE_AD_WORDS = 30;
    static constexpr int SERVICE_SANPCHAT = 31;
    static constexpr int SERVICE_LIFTOFF = 32;
    static constexpr int SERVICE_ZENTADS_CUSTOM = 33;
    static constexpr int SERVICE_APPLE_SEARCH_ADS = 34;
    static constexpr int SERVICE_GOOGLE_ADS = 35;
    static constexpr int SERVICE_APP_BRODA = 36;
    static constexpr int SERVICE_IRONSOURCE_CROSS_PROMO = 37;
    static constexpr int SERVICE_IRONSOURCE_DIRECT_DEALS = 38;
    static constexpr int SERVICE_REKLAMUP = 39;
    static constexpr int SERVICE_A4G = 40;
    static constexpr int SERVICE_AdAction = 41;
    static constexpr int SERVICE_ADVERTY = 42;
    static constexpr int SERVICE_GADSME = 52;
    static constexpr int SERVICE_META_MEDIATION = 53;
    static constexpr int SERVICE_TEST_ADS = 100;

    AdService();
    std::string DebugName() const override { return "ad service " + title; }

    virtual void SetData(const AppConfigAdNetwork& network);
    virtual void LogSDKVersions() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual std::vector<std::string> GetVersions() { return {}; }
    virtual void Init() {}
    /// An adapter's own load marks the ad as loading and later tells how it went.
    virtual bool LoadAd(const AdPtr& /*ad*/, const AdPreferences* /*ad_load_preferences*/) { return true; }
    virtual void HidePanelAd(bool /*show_animation*/) {}
    virtual void HideBannerAd() {}
    /// Remembers what is shown and starts the failure timeout. An adapter calls this first, then shows.
    virtual bool ShowAd(const AdPtr& ad);
    virtual bool ShowInGameAd(const AdPtr& ad, const AdShowParameters& parameters);
    virtual void OnAddInGameAdUnit(InGameAdUnit& /*unit*/) {}
    virtual void OnRemoveInGameAdUnit(InGameAdUnit& /*unit*/) {}
    /// Ends a showing that has run past the failure timeout as watched.
    virtual void Update();

    bool CanShowAd(const AdData& /*ad*/) const { return state == STATE_ENABLED; }
    void AdStarted() { ad_started = true; }
    /// A showing that lasted longer than the reward time counts as watched however it ended.
    void AdCompleted(bool completed);
    /// Raised as a showing ends: the network's title, the ad's type, and whether it counts as watched.
    static inline engine::Event<std::string, std::string, bool> OnAdCompleted;

    // These act on every ad of the type whose key is the one given, or on all of them with no key.
    void SetAdLoaded(const std::optional<std::string>& key, const std::string& type);
    void SetAdCached(const std::optional<std::string>& key, const std::string& type);
    void SetAdEmpty(const std::optional<std::string>& key, const std::string& type);
    void SetAdFailedToLoad(const std::optional<std::string>& key, const std::string& type);
    void SetAdShown(const std::optional<std::string>& /*key*/, const std::string& /*type*/) {}
    /// -1 when no ad matches.
    int GetAdState(const std::optional<std::string>& key, const std::string& type) const;

    void SetAdImpressionRate(std::optional<AppConfigAdImpressionRate> rate) { ad_impression_rate = std::move(rate); }
    bool TryGetImpressionRate(const std::string& ad_type, double& rate) const;

    void UpdateSessionAdStats(const std::string& event_type, const std::string& ad_type) const;
    /// Counts the event, tells the analytics services and calls the tracker link. `location` may be null.
    void TrackEvent(const std::string& event_type, const AdLocation* location, const std::string& ad_type,
                    const ImpressionData* impression_data, bool track_to_third_parties);
    /// The tracker link's request for the event. Every value is escaped: a title or a key from the configuration could
    /// otherwise end its parameter and add others of its own.
    std::string TrackingUrl(const std::string& event_type, const AdLocation* location,
                            const std::string& ad_type) const;

    int state = STATE_DISABLED;
    std::string title;
    int service_id = 0;
    std::vector<std::shared_ptr<AdData>> ads;
    std::shared_ptr<AdLocation> location_showing;
    std::shared_ptr<AdData> ad_showing;
    bool ad_started = false;
    bool ad_completed = false;
    float ad_failed_timeout = AD_FAILED_TIMEOUT_ANDROID;
    int max_interstitial_attempts = -1;
    int max_interstitial_video_attempts = -1;
    int max_rewarded_video_attempts = -1;
    int max_panel_attempts = -1;
    int max_banner_attempts = -1;
    int max_in_game_attempts = -1;
    bool test_mode = false;
    /// Seconds since start-up.
    double ad_show_start = 0;
    std::optional<AppConfigAdImpressionRate> ad_impression_rate;

private:
    template <class F>
    void ForEachAd(const std::optional<std::string>& key, const std::string& type, F action) const;
};

}  // namespace rozized
