/*
 * Connects the ads library to the game's ad services: it queues a service at start-up, sends the
 * configured settings to the library and turns load and show requests into library calls. Outcomes
 * arrive later as events, which Subscribe routes through a table to the On methods; between them
 * these update ad states, track the event and report the load. LoadAd keeps the last requested ad
 * of each type in lastAdData, where Report finds it. The completed flag carries the result of a
 * showing from the opening and completion events to the closing one.
 */
#include "ads/zentads/zent_ads_wrapper.h"

#include "ads/impressions/analytics_helper.h"
#include "ads/services/ad_services.h"
#include "services/beacon/zent_beacon.h"
#include "services/config/app_config.h"
#include "services/storage/saved_data.h"
#include "services/tools/sdk_debug.h"

namespace rozized {
namespace {

using Id = ZentAdsEvent::eventId;
using Service = SDKDebug::ServiceName;

// Rewarded and interstitial videos are marked loaded, cached or emptied together by looping over
// this pair.
constexpr const char* kVideoTypes[] = {AdData::TYPE_VIDEO, AdData::TYPE_INTERSTITIAL_VIDEO};

void Note(const std::string& line) { SDKDebug::Log(Service::ZentAds, line); }

// A missing text becomes an empty one, so callers can search or append it without a check.
std::string TextOf(const ZentAdsEvent& event) { return event.data.value_or(""); }

// Constructing this static only hooks the registration to the phase; the service itself is created
// when BeforeSplash comes.
const engine::PhaseHook registerAtStartUp(engine::Phase::BeforeSplash, [] { ZentAdsWrapper::RegisterAdService(); });

}  // namespace

// Creates the service and queues it, without starting the library; that is left to Init.
void ZentAdsWrapper::RegisterAdService() {
    AdServices::unintialized_ad_services.push_back(std::make_shared<ZentAdsWrapper>());
}

ZentAdsWrapper::ZentAdsWrapper() {
    service_id = SERVICE_ZENTADS;
    // Subscribed here and not in Subscribe, so that messages the library logs while Init is still
    // running are noted too.
    ZentAds::OnLoggedNativeMessage.Add(this, &ZentAdsWrapper::OnLoggedNativeMessage);
}

// The order matters. The bridge is connected first, because operations are dropped before that;
// the settings follow, then the library's own Init, and only then are the ad events subscribed and
// the service declared ready.
void ZentAdsWrapper::Init() {
    const AppConfigSettings& settings = AppConfig::settings;
    SDKDebug::InitDebugService(Service::ZentAds);
    ZentAds::Instance()->InitNativeBridge();
    // Either source is enough to turn debugging on: the test mode of this service or the app's
    // settings.
    ZentAds::SetDebugMode(SDKDebug::IsServiceInTestMode(Service::ZentAds) || settings.zent_ads_debug_enabled);
    ZentAds::SetCacheIdleTimeout(settings.zent_ads_cache_idle_timeout);
    ZentAds::SetCacheFailedTimeout(settings.zent_ads_cache_failed_timeout);
    ZentAds::SetCacheHandleTimeout(settings.zent_ads_cache_handle_timeout);
    ZentAds::SetConnectionTimeout(settings.zent_ads_connection_timeout);
    ZentAds::SetVastUrl(settings.zent_ads_vast_url);
    ZentAds::SetCacheStaticLimit(settings.zent_ads_cache_static_limit);
    ZentAds::SetCacheVideoLimit(settings.zent_ads_cache_video_limit);
    ZentAds::SetCachePanelLimit(settings.zent_ads_cache_panel_limit);
    ZentAds::SetCachedAdsQueueLimit(settings.zent_ads_queue_limit);
    ZentAds::SetAutoCacheStaticState(settings.zent_ads_auto_cache_static_enabled);
    ZentAds::SetAutoCacheVideoState(settings.zent_ads_auto_cache_video_enabled);
    ZentAds::SetAutoCachePanelState(settings.zent_ads_auto_cache_panel_enabled);
    ZentAds::SetCachedAdsQueueState(settings.zent_ads_queue_enabled);
    ZentAds::SetInstallTrackingUrl(settings.zent_ads_install_tracking_url);
    ZentAds::SetCloseableVideo(settings.zent_ads_closable_video_enabled);
    ZentAds::InterstitialVideoDuration(settings.zent_ads_video_interstitial_duration);
    ZentAds::SetSingularEnabled(settings.zent_ads_singular_enabled);
    ZentAds::SetCampaignCappingState(settings.zent_ads_capping_campaign_capping_enabled);
    ZentAds::SetCreativeCappingState(settings.zent_ads_capping_creative_capping_enabled);
    ZentAds::SetGameCappingState(settings.zent_ads_capping_game_capping_enabled);
    ZentAds::SetCampaignInRowCappingState(settings.zent_ads_campaigns_in_a_row_capping_enabled);
    ZentAds::SetCreativeInRowCappingState(settings.zent_ads_capping_creative_in_a_row_capping_enabled);
    ZentAds::SetGameInRowCappingState(settings.zent_ads_capping_game_in_a_row_capping_enabled);
    ZentAds::SetCampaignMaxLoadsCappingState(settings.zent_ads_capping_max_campaigns_per_session_capping_enabled);
    ZentAds::SetCreativeMaxLoadsCappingState(settings.zent_ads_capping_max_creatives_per_session_capping_enabled);
    ZentAds::SetGameMaxLoadsCappingState(settings.zent_ads_capping_max_game_per_session_capping_enabled);
    ZentAds::SetCampaignsCappedByAdType(settings.zent_ads_capping_campaigns_capped_by_ad_type);
    ZentAds::SetCreativeCappedByAdType(settings.zent_ads_capping_creatives_capped_by_ad_type);
    ZentAds::SetGamesCappedByAdType(settings.zent_ads_capping_games_by_ad_type);
    ZentAds::SetCampaignsInRowLimit(settings.zent_ads_capping_limit_campaigns_in_a_row);
    ZentAds::SetCreativeInRowLimit(settings.zent_ads_capping_limit_creatives_in_a_row);
    ZentAds::SetGameInRowLimit(settings.zent_ads_capping_limit_games_in_row);
    ZentAds::SetCappingPerCampaign(settings.zent_ads_capping_by_campaign_limit);
    ZentAds::SetCappingPerCreative(settings.zent_ads_capping_by_creative_limit);
    ZentAds::SetCappingPerGame(settings.zent_ads_capping_by_game_limit);
    // Skipped when no name has been set; otherwise it has to precede the library's Init like the
    // settings above.
    if (!shared_data_name.empty()) ZentAds::initSharedData(shared_data_name);
    ZentAds::Instance()->Init();
    Subscribe();
    if (SavedData::first_run) ZentAds::TrackInstall();
    Note("ZentAds: Initialization sucessful");
    // Both flags are set before OnInitialized is raised, so that its listeners already find the
    // service enabled.
    state = STATE_ENABLED;
    initialized = true;
    OnInitialized.Raise();
}

// Builds one row per ad event, holding the id, the line to log and the effect, and adds one
// handler for each row. The handler first writes the line and then runs the effect. A new ad event
// needs a row here as well as its id and method name.
void ZentAdsWrapper::Subscribe() {
    struct Row {
        Id id;
        const char* line;
        // The wrapper is passed in as an argument, so the effects in the table need not capture
        // it.
        std::function<void(ZentAdsWrapper&, const ZentAdsEvent&)> effect;
    };
    using W = ZentAdsWrapper;
    using E = const ZentAdsEvent&;
    // Strings of their own, which the effects capture by value; the handlers run long after these
    // locals are gone.
    const std::string interstitial = AdData::TYPE_INTERSTITIAL, interstitialVideo = AdData::TYPE_INTERSTITIAL_VIDEO,
                      video = AdData::TYPE_VIDEO, playable = AdData::TYPE_PLAYABLE, panel = AdData::TYPE_PANEL;
    // Completion only sets the flag. The showing ends with the closed event, which hands the flag
    // to AdCompleted.
    const auto done = [](W& self, E) { self.completed = true; };
    const Row rows[] = {
        {Id::INTERSTITIAL_LOADED, "interstitial ad loaded",
         [=](W& self, E) { self.OnLoaded(interstitial, {AdData::TYPE_INTERSTITIAL}); }},
        {Id::INTERSTITIAL_OPENED, "interstitial ad opened", [=](W& self, E) { self.OnOpened(interstitial, true); }},
        {Id::INTERSTITIAL_CLICKED, "interstitial ad clicked", [=](W& self, E) { self.OnClicked(interstitial); }},
        {Id::INTERSTITIAL_CLOSED, "interstitial ad closed", [=](W& self, E) { self.OnClosed(interstitial); }},
        {Id::INTERSTITIAL_NOFILL, "interstitial ad no fill", [=](W& self, E) { self.OnNoFill(interstitial); }},
        {Id::INTERSTITIAL_ERROR,
         "interstitial ad error with message: ", [=](W& self, E event) { self.OnError(interstitial, event); }},
        {Id::INTERSTITIAL_CACHED, "interstitial ad cached",
         [=](W& self, E) { self.SetAdCached(std::nullopt, interstitial); }},

        {Id::INTERSTITIAL_VIDEO_LOADED, "interstitial video ad loaded",
         [=](W& self, E) { self.OnLoaded(interstitialVideo, {AdData::TYPE_VIDEO, AdData::TYPE_INTERSTITIAL_VIDEO}); }},
        {Id::INTERSTITIAL_VIDEO_OPENED, "interstitial video ad opened",
         [=](W& self, E) { self.OnOpened(interstitialVideo, false); }},
        {Id::INTERSTITIAL_VIDEO_CLOSED, "interstitial video ad closed",
         [=](W& self, E) { self.OnClosed(interstitialVideo); }},
        {Id::INTERSTITIAL_VIDEO_COMPLETED, "interstitial video ad completed", done},
        {Id::INTERSTITIAL_VIDEO_CLICKED, "interstitial video ad clicked",
         [=](W& self, E) { self.OnClicked(interstitialVideo); }},
        {Id::INTERSTITIAL_VIDEO_NOFILL, "interstitial video ad no fill",
         [=](W& self, E) { self.OnNoFill(interstitialVideo); }},
        {Id::INTERSTITIAL_VIDEO_ERROR, "interstitial video ad error with message: ",
         [=](W& self, E event) { self.OnError(interstitialVideo, event); }},
        {Id::INTERSTITIAL_VIDEO_CACHED, "interstitial video ad cached",
         [](W& self, E) {
             // One cached video can serve both kinds, so both are marked.
             for (const char* type : kVideoTypes) self.SetAdCached(std::nullopt, type);
         }},

        {Id::REWARDED_VIDEO_LOADED, "video ad loaded",
         [=](W& self, E) { self.OnLoaded(video, {AdData::TYPE_VIDEO, AdData::TYPE_INTERSTITIAL_VIDEO}); }},
        {Id::REWARDED_VIDEO_OPENED, "video ad opened", [=](W& self, E) { self.OnOpened(video, false); }},
        {Id::REWARDED_VIDEO_CLOSED, "video ad closed", [=](W& self, E) { self.OnClosed(video); }},
        {Id::REWARDED_VIDEO_COMPLETED, "video ad completed", done},
        {Id::REWARDED_VIDEO_CLICKED, "video ad clicked", [=](W& self, E) { self.OnClicked(video); }},
        {Id::REWARDED_VIDEO_NOFILL, "video ad no fill", [=](W& self, E) { self.OnNoFill(video); }},
        {Id::REWARDED_VIDEO_ERROR,
         "video ad error with message: ", [=](W& self, E event) { self.OnError(video, event); }},
        {Id::REWARDED_VIDEO_CACHED, "video ad cached",
         [](W& self, E) {
             for (const char* type : kVideoTypes) self.SetAdCached(std::nullopt, type);
         }},

        {Id::PLAYABLE_LOADED, "playable ad loaded",
         [=](W& self, E) { self.OnLoaded(playable, {AdData::TYPE_PLAYABLE}); }},
        {Id::PLAYABLE_OPENED, "playable ad opened", [=](W& self, E) { self.OnOpened(playable, false); }},
        {Id::PLAYABLE_CLOSED, "playable ad closed", [=](W& self, E) { self.OnClosed(playable); }},
        {Id::PLAYABLE_COMPLETED, "playable ad completed", done},
        {Id::PLAYABLE_CLICKED, "playable ad clicked", [=](W& self, E) { self.OnClicked(playable); }},
        {Id::PLAYABLE_NOFILL, "playable ad no fill", [=](W& self, E) { self.OnNoFill(playable); }},
        {Id::PLAYABLE_ERROR,
         "playable ad error with message: ", [=](W& self, E event) { self.OnError(playable, event); }},
        {Id::PLAYABLE_CACHED, "playable ad cached", [=](W& self, E) { self.SetAdCached(std::nullopt, playable); }},

        {Id::PANEL_LOADED, "panel ad loaded", [=](W& self, E) { self.OnLoaded(panel, {AdData::TYPE_PANEL}); }},
        {Id::PANEL_SHOW, "panel ad show",
         [=](W& self, E) {
             // A panel does not interrupt the game, so its showing is tracked without AdStarted
             // and without touching completed.
             const std::optional<ImpressionData> impression = self.GetImpressionData(panel);
             self.Track(EVENT_SHOW, panel, impression ? &*impression : nullptr);
         }},
        {Id::PANEL_CLICK, "panel ad click", [=](W& self, E) { self.OnClicked(panel); }},
        {Id::PANEL_NOFILL, "panel ad no fill", [=](W& self, E) { self.OnNoFill(panel); }},
        {Id::PANEL_ERROR, "panel ad error", [=](W& self, E) { self.Report(panel, "error"); }},
    };
    for (const Row& row : rows) {
        // The ending of the line decides whether the event's text is added. "video ad error with
        // message: " with the text "E1" is logged as "video ad error with message: E1", while
        // "panel ad error" is logged without its text.
        const bool withMessage = std::string_view(row.line).ends_with(": ");
        // The row is captured by copy because the table disappears when Subscribe returns.
        ZentAds::EventOf(row.id)->Add(this, [this, row, withMessage](const ZentAdsEvent& event) {
            Note("ZentAds: Event " + std::string(row.line) + (withMessage ? TextOf(event) : ""));
            row.effect(*this, event);
        });
    }
    ZentAds::OnConversionModelUpdate.Add(this, [](const ZentAdsEvent&) {
        Note("ZentAds: Conversion model updated");
        // Fetching the model means a library call and parsing JSON, so it is done only if somebody
        // listens. Listeners can receive an empty optional.
        if (ConversionModelUpdatedEvent.HasListeners())
            ConversionModelUpdatedEvent.Raise(ZentAds::GetConversionModel());
    });
}

void ZentAdsWrapper::OnLoggedNativeMessage(const ZentAdsEvent& event) {
    Note(fmt::format("ZentAds (native): {}", TextOf(event)));
}

// The types to mark can be more than the one that is reported. A loaded rewarded video marks both
// video types but is tracked and reported once, as a video. Marking comes first because Report
// reads the ad's state to tell whether the load succeeded.
void ZentAdsWrapper::OnLoaded(const std::string& type, std::initializer_list<const char*> marked) {
    for (const char* each : marked) SetAdLoaded(std::nullopt, each);
    Track(EVENT_LOADED, type);
    Report(type, "");
}

// Starts a showing and resets completed, so that the result of an earlier ad cannot leak into this
// one. The impression is taken before AdStarted, so nothing that call changes can affect the rate
// that is tracked.
void ZentAdsWrapper::OnOpened(const std::string& type, bool completedAtOnce) {
    const std::optional<ImpressionData> impression = GetImpressionData(type);
    AdStarted();
    // A static interstitial counts as seen from the moment it opens; the others only once watched to the end.
    completed = completedAtOnce;
    Track(EVENT_SHOW, type, impression ? &*impression : nullptr);
}

// Passes on what the earlier events left in completed. A video that is opened, completed and
// closed gives true; one closed early gives false, because opening reset the flag. A static
// interstitial gives true from its opening on.
void ZentAdsWrapper::OnClosed(const std::string& type) {
    AdCompleted(completed);
    Track(EVENT_FINISHED, type);
}

void ZentAdsWrapper::OnClicked(const std::string& type) { Track(EVENT_CLICK, type); }

// LoadAd accepts only ads in the empty state, so the type is emptied here to let it be requested
// again. The report follows with the fixed reason "nofill".
void ZentAdsWrapper::OnNoFill(const std::string& type) {
    SetAdEmpty(std::nullopt, type);
    Report(type, "nofill");
}

// Any other error ends the showing as not completed, and so does an event without a text, since an
// empty message does not contain the marker. The text "TIMEOUT_ERROR: 30" is found at position 0,
// so AdCompleted is skipped, but the error is still reported.
void ZentAdsWrapper::OnError(const std::string& type, const ZentAdsEvent& event) {
    const std::string message = TextOf(event);
    // A time-out leaves the showing to end by the failure timeout.
    if (message.find("TIMEOUT_ERROR") == std::string::npos) AdCompleted(false);
    Report(type, message);
}

// A null impression means that the event carries no revenue data. The location is the one
// currently being shown, whichever type the event is about.
void ZentAdsWrapper::Track(const std::string& event, const std::string& type, const ImpressionData* impression) {
    TrackEvent(event, location_showing.get(), type, impression, true);
}

// Describes the ad that LoadAd last stored for this type, and sends nothing if none was requested.
// The reason is empty for a successful load and otherwise "nofill", "error" or the library's
// message.
void ZentAdsWrapper::Report(const std::string& type, const std::string& reason) {
    // Uses find because the index operator would insert an empty entry for a type that was never
    // requested.
    const auto last = lastAdData.find(type);
    if (last == lastAdData.end()) return;
    const AdData& ad = *last->second;
    ZentBeaconListener::Get().TrackAdLoaded(ad.load_time, ad.state == AdData::STATE_LOADED, reason, ad.attempt, title,
                                            ad.type);
}

// Gives nothing when no rate is known for the type, in which case the callers track the event with
// a null impression. Otherwise the rate is used as the value without conversion: 0.004 is tracked
// as 0.004 USD.
std::optional<ImpressionData> ZentAdsWrapper::GetImpressionData(const std::string& _ad_type) const {
    double rate = 0;
    if (!TryGetImpressionRate(_ad_type, rate)) return std::nullopt;
    ImpressionData data;
    data.ad_platform = "ZentAds";
    data.ad_format = _ad_type;
    data.currency = "USD";
    data.value = rate;
    return data;
}

// Returns true when a request was sent to the library, not when an ad has arrived; that is told by
// the loaded, no fill and error events. A wrong state, an unknown type or an exception gives
// false.
bool ZentAdsWrapper::LoadAd(const AdPtr& _ad, const AdPreferences* /*_ad_load_preferences*/) {
    try {
        // Keeps an ad that is already loading or loaded from being requested a second time.
        if (_ad->state != AdData::STATE_EMPTY) return false;
        // Replaces the previous ad of this type, so later reports describe the newest request.
        lastAdData[_ad->type] = _ad;
        // Pairs each type with its log line and its load function, so a new type needs just one
        // more row.
        const std::pair<const char*, std::pair<const char*, void (*)()>> loads[] = {
            {AdData::TYPE_INTERSTITIAL, {"ZentAds: Load interstitial ad", &ZentAds::LoadInterstitial}},
            {AdData::TYPE_INTERSTITIAL_VIDEO, {"ZentAds: Load interstitial video ad", &ZentAds::LoadInterstitialVideo}},
            {AdData::TYPE_VIDEO, {"ZentAds: Load video ad", &ZentAds::LoadRewardedVideo}},
            {AdData::TYPE_PLAYABLE, {"ZentAds: Load playable ad", &ZentAds::LoadPlayable}},
            {AdData::TYPE_PANEL, {"ZentAds: Load panel ad", &ZentAds::LoadPanel}},
        };
        for (const auto& [type, load] : loads) {
            if (_ad->type != type) continue;
            Note(load.first);
            // Set before the library is called, so that an event raised during that call finds the
            // ad already loading.
            _ad->SetStartedLoading();
            load.second();
            return true;
        }
        return false;
    } catch (const std::exception& error) {
        engine::LogInfo(std::string("ZentAds LoadAd exception: ") + error.what());
        return false;
    }
}

// Returns true when one of the full-screen types was sent to the library. False does not always
// mean failure: a panel gives false as well, because it leaves the service's state alone. How the
// showing went is learned from the events.
bool ZentAdsWrapper::ShowAd(const AdPtr& _ad) {
    try {
        // A loaded ad is played fresh; one that is only cached is played from the cache.
        const bool cached = _ad->state != AdData::STATE_LOADED && _ad->is_ad_cached;
        // The choice of cached is made before this call, which may change the ad. A loaded ad that
        // is also cached has cached false and is played fresh; an empty one that is cached has it
        // true.
        AdService::ShowAd(_ad);
        const std::string& type = _ad->type;
        if (type == AdData::TYPE_PANEL) {
            Note("ZentAds: Show panel ad");
            ZentAds::ShowPanel(true);
            return false;
        }
        const bool rewarded = type == AdData::TYPE_VIDEO;
        if (type == AdData::TYPE_INTERSTITIAL) {
            Note("ZentAds: Show interstitial ad");
            // Set ahead of the library call, so that events raised during it already see an ad
            // being shown.
            state = STATE_SHOWING_AD;
            if (cached) {
                ZentAds::ShowCachedInterstitial();
            } else {
                // A fresh ad is used up by showing it, so it is emptied before it plays and can
                // then be requested again. The cached branch leaves the ad's state as it is.
                _ad->SetEmpty();
                ZentAds::ShowInterstitial();
            }
        } else if (rewarded || type == AdData::TYPE_INTERSTITIAL_VIDEO) {
            Note(rewarded ? "ZentAds: Show video ad" : "ZentAds: Show interstitial video ad");
            state = STATE_SHOWING_AD;
            if (cached) {
                rewarded ? ZentAds::ShowCachedRewardedVideo() : ZentAds::ShowCachedInterstitialVideo();
            } else {
                // The two kinds share one video in the library.
                for (const char* each : kVideoTypes) SetAdEmpty(std::nullopt, each);
                // The type asked for still selects the operation, although both types have been
                // emptied.
                rewarded ? ZentAds::ShowRewardedVideo() : ZentAds::ShowInterstitialVideo();
            }
        } else if (type == AdData::TYPE_PLAYABLE) {
            Note("ZentAds: Show playable ad");
            state = STATE_SHOWING_AD;
            if (cached) {
                ZentAds::ShowCachedPlayable();
            } else {
                SetAdEmpty(std::nullopt, AdData::TYPE_PLAYABLE);
                ZentAds::ShowPlayable();
            }
        } else {
            // A type that is not handled here leaves the service's state unchanged, though the
            // base ShowAd has already run.
            return false;
        }
        return true;
    } catch (const std::exception& error) {
        // Exceptions end here, so the caller sees only false and the cause is found in the log.
        engine::LogInfo(std::string("ZentAds ShowAd exception: ") + error.what());
        return false;
    }
}

// Counterpart of the panel branch in ShowAd. It changes neither the service's state nor the ad's,
// just as showing a panel does not mark the service as showing an ad.
void ZentAdsWrapper::HidePanelAd(bool show_animation) {
    Note("ZentAds: Hide panel ad");
    ZentAds::HidePanel(show_animation);
}

}  // namespace rozized
