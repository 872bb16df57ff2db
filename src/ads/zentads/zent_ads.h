/*
 * Offers the ads library to the rest of the game as static calls and static events, so callers
 * need no ZentAds object. Settings go to the bridge at once, ad commands pass only after Init, and
 * filter and campaign calls wait for it. The object itself is needed for InitNativeBridge, which
 * passes on the name of its entity, and for Init, which opens the gate for commands and runs what
 * has waited. State and queue are shared by the whole process.
 */
#pragma once

#include "ads/zentads/zent_ads_bridge.h"
#include "ads/zentads/zent_ads_event.h"
#include "platform/engine.h"
#include "platform/scene/singleton_behaviour.h"

namespace rozized {

/// The one way into the maker's ads library. It sits on the persistent object of the service packages, passes settings
/// and commands on, and raises one event per callback that the library sends to that object.
class ZentAds : public engine::SingletonBehaviour<ZentAds> {
public:
    using AdsEvent = engine::Event<const ZentAdsEvent&>;

    static void Describe(engine::Type<ZentAds>& type);

    // Tells that Init has run, which is also the moment from which ad commands pass. It says
    // nothing about whether an ad is loaded.
    static bool is_initialized() { return initialized; }
    /// The event of a happening; none for the production-id request, which has no receiver.
    static AdsEvent* EventOf(ZentAdsEvent::eventId id);

    // Not static, because it reads the name of the entity it sits on. The name is passed once, so
    // a later renaming isn't passed on.
    void InitNativeBridge();
    /// Once per run; ad commands are dropped before it.
    void Init();

    // This and the settings below are neither held back nor queued: each call reaches the bridge
    // immediately, before or after Init. No value is checked or kept here, so a setting can't be
    // read back from this class.
    static void SetDebugMode(bool value) { Bridge().SetDebugMode(value); }
    static void SetCacheIdleTimeout(int value) { Bridge().SetCacheIdleTimeout(value); }
    static void SetCacheFailedTimeout(int value) { Bridge().SetCacheFailedTimeout(value); }
    static void SetCacheHandleTimeout(int value) { Bridge().SetCacheHandleTimeout(value); }
    static void SetConnectionTimeout(int value) { Bridge().SetConnectionTimeout(value); }
    static void SetVastUrl(const std::string& value) { Bridge().SetVastUrl(value); }
    static void SetCacheStaticLimit(int value) { Bridge().SetCacheStaticLimit(value); }
    static void SetCacheVideoLimit(int value) { Bridge().SetCacheVideoLimit(value); }
    static void SetCachePanelLimit(int value) { Bridge().SetCachePanelLimit(value); }
    static void SetCachedAdsQueueLimit(int value) { Bridge().SetCachedAdsQueueLimit(value); }
    static void SetAutoCacheStaticState(bool value) { Bridge().SetAutoCacheStaticState(value); }
    static void SetAutoCacheVideoState(bool value) { Bridge().SetAutoCacheVideoState(value); }
    static void SetAutoCachePanelState(bool value) { Bridge().SetAutoCachePanelState(value); }
    static void SetCachedAdsQueueState(bool value) { Bridge().SetCachedAdsQueueState(value); }
    // Sets a value like its neighbours, although the name lacks their prefix; it returns nothing.
    static void InterstitialVideoDuration(int value) { Bridge().InterstitialVideoDuration(value); }
    static void SetCloseableVideo(bool value) { Bridge().SetCloseableVideo(value); }
    // These three are what the switches of ContentZentAds change while the game runs. The in-row
    // and max-loads states below are separate settings, and changing one leaves the others as they
    // are.
    static void SetCampaignCappingState(bool value) { Bridge().SetCampaignCappingState(value); }
    static void SetCreativeCappingState(bool value) { Bridge().SetCreativeCappingState(value); }
    static void SetGameCappingState(bool value) { Bridge().SetGameCappingState(value); }
    static void SetCampaignInRowCappingState(bool value) { Bridge().SetCampaignInRowCappingState(value); }
    static void SetCreativeInRowCappingState(bool value) { Bridge().SetCreativeInRowCappingState(value); }
    static void SetGameInRowCappingState(bool value) { Bridge().SetGameInRowCappingState(value); }
    static void SetCampaignMaxLoadsCappingState(bool value) { Bridge().SetCampaignMaxLoadsCappingState(value); }
    static void SetCreativeMaxLoadsCappingState(bool value) { Bridge().SetCreativeMaxLoadsCappingState(value); }
    static void SetGameMaxLoadsCappingState(bool value) { Bridge().SetGameMaxLoadsCappingState(value); }
    static void SetCampaignsCappedByAdType(bool value) { Bridge().SetCampaignsCappedByAdType(value); }
    static void SetCreativeCappedByAdType(bool value) { Bridge().SetCreativeCappedByAdType(value); }
    static void SetGamesCappedByAdType(bool value) { Bridge().SetGamesCappedByAdType(value); }
    // A limit is set apart from the state that switches its rule on: this call doesn't touch
    // SetCampaignInRowCappingState.
    static void SetCampaignsInRowLimit(int value) { Bridge().SetCampaignsInRowLimit(value); }
    static void SetCreativeInRowLimit(int value) { Bridge().SetCreativeInRowLimit(value); }
    static void SetGameInRowLimit(int value) { Bridge().SetGameInRowLimit(value); }
    static void SetCappingPerCampaign(int value) { Bridge().SetCappingPerCampaign(value); }
    static void SetCappingPerCreative(int value) { Bridge().SetCappingPerCreative(value); }
    static void SetCappingPerGame(int value) { Bridge().SetCappingPerGame(value); }
    static void SetInstallTrackingUrl(const std::string& value) { Bridge().SetInstallTrackingUrl(value); }
    static void SetSingularEnabled(bool value) { Bridge().SetSingularEnabled(value); }
    // Not held back by the command gate, so messages can be sent before Init.
    static void Print(const std::string& _tag, const std::string& _message) { Bridge().Print(_tag, _message); }
    static void initSharedData(const std::string& _suite_name) { Bridge().InitSharedData(_suite_name); }
    static void TrackInstall() { Bridge().TrackInstall(); }

    // From here to HidePanel a call before Init does nothing and reports nothing. A caller that
    // must not lose a command should test is_initialized first.
    static void LoadInterstitial();
    static void ShowInterstitial();
    // The cached variants are separate bridge commands, used by the console tab to show an ad
    // without going through the ad manager.
    static void ShowCachedInterstitial();
    static void LoadInterstitialVideo();
    static void ShowInterstitialVideo();
    static void ShowCachedInterstitialVideo();
    static void LoadRewardedVideo();
    static void ShowRewardedVideo();
    static void ShowCachedRewardedVideo();
    static void LoadPlayable();
    static void ShowPlayable();
    static void ShowCachedPlayable();
    static void LoadPanel();
    /// At the ad manager's panel offset.
    static void ShowPanel(bool _animated);
    // Passes the gate like the other commands, so hiding before Init is dropped and isn't replayed
    // later.
    static void HidePanel(bool _animated);

    // These wait for Init; each answers at once when there is no library.
    static void AddFilter(const std::string& _filter);
    // Queued together with the other filter and campaign calls, so adding "a" and then removing
    // "a" before Init reaches the library in that order.
    static void RemoveFilter(const std::string& _filter);
    static void SetTargetAdCampaign(const std::string& _campaign_id);
    // After Init the callback runs before this call returns, so the caller must have its own state
    // ready first. Before Init it is kept until then, and whatever it captures must live that long
    // or be checked.
    static void GetFilters(std::function<void(std::vector<std::string>)> onFilters);
    static void GetTargetAdCampaign(std::function<void(std::string)> onCampaign);

    // Unlike the getters above it doesn't wait for Init; it answers at once, and the caller must
    // handle an empty optional.
    static std::optional<ConversionModel> GetConversionModel() { return Bridge().GetConversionModel(); }

    // Each event must have its place in the table of EventOf, or its messages are dropped. The
    // order differs by type: here clicked comes before closed, while the video types have closed,
    // completed, clicked.
    static inline AdsEvent OnInterstitialLoaded, OnInterstitialOpened, OnInterstitialClicked, OnInterstitialClosed,
        OnInterstitialNoFill, OnInterstitialError, OnInterstitialCached;
    static inline AdsEvent OnInterstitialVideoLoaded, OnInterstitialVideoOpened, OnInterstitialVideoClosed,
        OnInterstitialVideoCompleted, OnInterstitialVideoClicked, OnInterstitialVideoNoFill, OnInterstitialVideoError,
        OnInterstitialVideoCached;
    static inline AdsEvent OnRewardedVideoLoaded, OnRewardedVideoOpened, OnRewardedVideoClosed,
        OnRewardedVideoCompleted, OnRewardedVideoClicked, OnRewardedVideoNoFill, OnRewardedVideoError,
        OnRewardedVideoCached;
    static inline AdsEvent OnPlayableLoaded, OnPlayableOpened, OnPlayableClosed, OnPlayableCompleted, OnPlayableClicked,
        OnPlayableNoFill, OnPlayableError, OnPlayableCached;
    static inline AdsEvent OnPanelLoaded, OnPanelShow, OnPanelClick, OnPanelNoFill, OnPanelError;
    // Raised with the library's message only. The model itself has to be fetched with
    // GetConversionModel.
    static inline AdsEvent OnConversionModelUpdate;
    static inline AdsEvent OnLoggedNativeMessage;

private:
    // Can stay private: Describe, a member itself, is what takes its address for the engine.
    template <int Id>
    void Callback(std::string _message);
    template <int... Ids>
    static void DescribeCallbacks(engine::Type<ZentAds>& type, std::integer_sequence<int, Ids...>);

    // Every call to the library goes through here. It is static because most callers have no
    // ZentAds object.
    static InterfaceNativeBridge& Bridge();
    /// Runs now when the library has started, else once it has, in the order asked.
    static void AfterInit(std::function<void()> action);
    // The gate for ad commands only; settings, printing and the conversion model pass by it.
    static bool AcceptsCommands() { return initialized; }

    void OnCreate() override;
    /// A second one on the same object is left alone, unregistered.
    void DropDuplicate() override;

    // Set once by Init and never put back, so a second Init does nothing, even on another
    // instance.
    static inline bool initialized = false;
    // Holds actions only until Init empties it; afterwards AfterInit runs actions directly and
    // nothing is added. If Init is never called, the waiting callbacks are never answered.
    static inline std::vector<std::function<void()>> waitingForInit;
};

}  // namespace rozized
