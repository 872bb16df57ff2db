#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/impressions/analytics_helper.h"
#include "ads/services/ad_records.h"
#include "platform/core/event.h"
#include "platform/core/time.h"

namespace engine {
class Camera;
}

namespace rozized {

class AdService;
class InGameAdUnit;
class NoFillWrapper;
struct AppConfigAdImpressionRate;

/// Something that may hold the ads back from reading their configuration.
class IAdServiceInitBlocker {
public:
    virtual ~IAdServiceInitBlocker() = default;
    virtual bool ShouldBlock() = 0;
};

/// The ad manager. It turns the app configuration into ad locations and the ads that are loaded for them, keeps those
/// loaded through each network's adapter, and shows one at a location keyword when asked. The shipped configuration
/// switches all of it off. Main thread only.
class AdServices {
public:
    static constexpr int STATE_DISABLED = 0;
    static constexpr int STATE_LOADING_CONFIG = 1;
    static constexpr int STATE_WAITING_FOR_PRIVACY_SETTINGS = 2;
    static constexpr int STATE_ENABLED = 3;
    static constexpr int STATE_SHOWING_AD = 4;

    /// Longest that an ad may show before the manager goes back to its ready state.
    static constexpr float AD_SHOWING_WATCHDOG = 60;

    using OnAdFinished = std::function<void(bool completed)>;

    static void Init();
    static void Update();

    static bool CanShowAd(const AdLocationKeyword& location, bool skipNoFill = false);
    /// True when an ad has started; `onAdFinishedCallback` then hears how it ended, once.
    static bool ShowAd(const AdLocationKeyword& location, OnAdFinished onAdFinishedCallback = {},
                       const AdShowParameters* parameters = nullptr);
    static void HidePanelAd(bool show_animation);
    static void HideBannerAd();
    static bool RewardedAdsEnabled();

    static void SetAdLoadPreferences(std::optional<AdPreferences> preferences) {
        ad_load_preferences = std::move(preferences);
    }
    static void SetPanelAdOffset(AdOffset offset) { panel_offset = offset; }
    static AdOffset GetPanelAdOffset() { return panel_offset; }
    /// The stored camera, else the scene's main camera.
    static engine::Camera* MainCamera();
    static void SetMainCamera(engine::Camera* camera);
    static const std::vector<std::shared_ptr<AdLocation>>& AdLocations() { return ad_locations; }
    static void AddInitBlocker(std::shared_ptr<IAdServiceInitBlocker> blocker) {
        initBlockers.push_back(std::move(blocker));
    }

    static void AddInGameAdUnit(engine::Ref<InGameAdUnit> unit);
    static void RemoveInGameAdUnit(engine::Ref<InGameAdUnit> unit);
    static const std::vector<engine::Ref<InGameAdUnit>>& GetInGameAdUnits() { return in_game_ad_units; }

    static void InvokeImpressionEvent() { OnAdImpression.Raise(); }
    static void OnApllicationPause(bool paused);

    // What the player may be shown, as the privacy settings hold it.
    static bool age_over_kids_protection_limit();
    static bool consent_to_collect_data();
    static int user_age();
    static void UnlockPrivacyInit();
    static void WaitForPrivacySettings(bool lock_privacy_init);
    static void SetAgeOverKidsProtectionLimit(bool flag);
    static void SetDataCollectionConsent(bool flag);
    static void SetUserAge(int age);
    static void PrivacySettingsCollected();

    /// Which ads of the two main keywords are loaded, for the console.
    static std::string GetAdsLog();
    static std::string GetAdsLogForLocation(const std::string& keyword);

    /// Puts test ads in the place of the networks' ads, once.
    static void SetupTestAds();

    static void SetState(int newState);
    static void ResetForcedAdTimeout();
    static void ResetForcedLocationBranchEndTimeout();
    static bool CanShowForcedAd(const std::string& keyword);
    /// The candidates for a showing at the keyword, best first and the no-fill entries last.
    static std::vector<std::shared_ptr<AdLocation>> SelectLocations(const std::string& keyword);
    static std::optional<AppConfigAdImpressionRate> GetAdImpressionRate(const std::string& country, int ad_service_id);

    static inline int state = STATE_DISABLED;
    /// The adapters that have registered themselves at load time.
    static inline std::vector<std::shared_ptr<AdService>> unintialized_ad_services;
    static inline std::vector<std::shared_ptr<AdService>> ad_services;
    static inline std::vector<std::shared_ptr<AdLocation>> ad_locations;
    static inline std::vector<std::shared_ptr<AdData>> unique_ads;
    /// By ad type, the networks that are each to lead one showing, in turn.
    static inline std::map<std::string, std::vector<int>> ad_priorities;
    static inline std::optional<AdPreferences> ad_load_preferences;
    static inline std::vector<engine::Ref<InGameAdUnit>> in_game_ad_units;
    static inline std::vector<std::shared_ptr<IAdServiceInitBlocker>> initBlockers;
    static inline AdService* active_service = nullptr;
    static inline double forced_ads_timeout = 0;
    static inline double forced_location_branch_end_timeout = 0;
    static inline int next_ad_delay = 90;
    static inline int forced_location_delay = 600;
    static inline bool ad_completed = false;
    static inline float adShowingStateTimer = 0;
    /// Seconds since start-up.
    static inline double start_show_ad = 0;
    static inline bool game_sounds_muted = false;
    static inline bool muted = false;
    static inline bool ad_services_initialized = false;

    // What this run has shown.
    static inline int interstitials_shown = 0;
    static inline int interstitial_videos_shown = 0;
    static inline int rewarded_videos_shown = 0;
    static inline int playables_shown = 0;
    static inline int in_game_ads_shown = 0;
    static inline int total_shown = 0;

    static inline engine::Event<int> OnStateChange;
    static inline engine::Event<InGameAdUnit&> OnAddInGameAdUnit;
    static inline engine::Event<InGameAdUnit&> OnRemoveInGameAdUnit;
    static inline engine::Event<>& OnAdImpression = AnalyticsHelper::OnFullScreenImpression;
    static inline engine::Event<engine::Camera*> OnCameraChange;

    /// Raised when a location that asks for ads has none enabled in the configuration.
    static inline engine::Event<> OnLocationMisconfigured;

private:
    static void ReadAppConfig();
    static void AddServices();
    static void AddLocations();
    static void AttachAds();
    static void AddNoFillAds();
    static void LoadAds(double delta);
    static void FinishShowing();
    static bool IsBlocked();
    static void CheckIfLocationIsCorrect(const std::string& keyword);
    /// Finds or makes the shared ad of a location that has just been added.
    static std::shared_ptr<AdData> UniqueAdFor(const std::shared_ptr<AdLocation>& location, int ad_network_id,
                                               const std::string& key, const std::string& key_no_comp,
                                               const std::string& type);
    static bool IsSkipped(const AdLocation& location, bool skipNoFill);
    static bool IsOffered(const AdLocation& location);
    static void InvokeFinishedCallback();

    static inline OnAdFinished m_onAdFinishedCallback;
    static inline engine::Ref<engine::Camera> mainCamera;
    static inline AdOffset panel_offset;
    static inline std::shared_ptr<NoFillWrapper> no_fill_service;
};

}  // namespace rozized
