/*
 * Connects the game to the ads library in both directions. Commands go out through Bridge: ad
 * commands are dropped until Init, while filter and campaign calls are queued by AfterInit and run
 * by Init. Messages come in either by method name, through the callbacks that Describe registers,
 * or through the functions that InitNativeBridge hands to the bridge. Both ways look up the static
 * event in EventOf and raise it only if it has listeners.
 */
#include "ads/zentads/zent_ads.h"

#include "ads/services/ad_services.h"

namespace rozized {

ENGINE_REGISTER(ZentAds);

namespace {

using Id = ZentAdsEvent::eventId;

}  // namespace

// A registered method receives nothing but the message, so the id is part of the type and each
// name gets its own instance.
template <int Id>
void ZentAds::Callback(std::string _message) {
    AdsEvent* event = EventOf(static_cast<ZentAdsEvent::eventId>(Id));
    if (!event || !event->HasListeners()) return;
    event->Raise(ZentAdsEvent(static_cast<ZentAdsEvent::eventId>(Id), std::move(_message)));
}

// Expands to one registration per id, with the id as index into METHOD_NAMES, so that table must
// follow the order of eventId. The void() gives the skipped id a branch of the same type.
template <int... Ids>
void ZentAds::DescribeCallbacks(engine::Type<ZentAds>& type, std::integer_sequence<int, Ids...>) {
    // The production-id request has no receiver here: the library's message to it goes unanswered.
    ((Ids != static_cast<int>(Id::PODUCTION_APP_ID_REQUEST)
          ? type.Method(Utils::METHOD_NAMES[Ids], &ZentAds::Callback<Ids>)
          : void()),
     ...);
}

void ZentAds::Describe(engine::Type<ZentAds>& type) {
    // Covers the ids 0 to kCount - 1, so a new id is registered without a change here, but it
    // needs its own entry in METHOD_NAMES and in EventOf.
    DescribeCallbacks(type, std::make_integer_sequence<int, ZentAdsEvent::kCount>());
}

ZentAds::AdsEvent* ZentAds::EventOf(ZentAdsEvent::eventId id) {
    // Indexed by eventId, so the order must match the enum exactly; a swapped pair would raise the
    // wrong event without any error. The null entry sits at index 36, after 7 + 8 + 8 + 8 + 5 ad
    // events. Too many entries don't compile, but missing ones at the end silently become null.
    static AdsEvent* const events[ZentAdsEvent::kCount] = {
        &OnInterstitialLoaded,
        &OnInterstitialOpened,
        &OnInterstitialClicked,
        &OnInterstitialClosed,
        &OnInterstitialNoFill,
        &OnInterstitialError,
        &OnInterstitialCached,
        &OnInterstitialVideoLoaded,
        &OnInterstitialVideoOpened,
        &OnInterstitialVideoClosed,
        &OnInterstitialVideoCompleted,
        &OnInterstitialVideoClicked,
        &OnInterstitialVideoNoFill,
        &OnInterstitialVideoError,
        &OnInterstitialVideoCached,
        &OnRewardedVideoLoaded,
        &OnRewardedVideoOpened,
        &OnRewardedVideoClosed,
        &OnRewardedVideoCompleted,
        &OnRewardedVideoClicked,
        &OnRewardedVideoNoFill,
        &OnRewardedVideoError,
        &OnRewardedVideoCached,
        &OnPlayableLoaded,
        &OnPlayableOpened,
        &OnPlayableClosed,
        &OnPlayableCompleted,
        &OnPlayableClicked,
        &OnPlayableNoFill,
        &OnPlayableError,
        &OnPlayableCached,
        &OnPanelLoaded,
        &OnPanelShow,
        &OnPanelClick,
        &OnPanelNoFill,
        &OnPanelError,
        nullptr,
        &OnConversionModelUpdate,
        &OnLoggedNativeMessage,
    };
    return events[static_cast<int>(id)];
}

void ZentAds::OnCreate() {
    SingletonBehaviour::OnCreate();
    // Only the registered instance keeps its entity across scenes; a duplicate must not.
    if (IsInstance()) engine::Scenes::MakePersistent(GetEntity());
}

// Destroys the whole entity, and only when the registered instance lives on another one. On a
// shared entity that would take the instance away too.
void ZentAds::DropDuplicate() {
    if (&Instance()->GetEntity() != &GetEntity()) engine::Destroy(GetEntity());
}

// This platform always speaks to its ads library through the engine layer, which may have none to offer.
InterfaceNativeBridge& ZentAds::Bridge() { return *ZentAdsAndroid::Instance(); }

void ZentAds::InitNativeBridge() {
    Bridge().InitNativeBridge(GetEntity().Name());
    std::vector<EventCallbackDelegate> callbacks;
    for (int id = 0; id < ZentAdsEvent::kCount; ++id) {
        // Captures the id by value, as the loop variable is gone when the library calls. No object
        // is captured, since EventOf and the events are static.
        callbacks.emplace_back([id](const std::string& message) {
            if (AdsEvent* event = EventOf(static_cast<Id>(id)); event && event->HasListeners()) {
                event->Raise(ZentAdsEvent(static_cast<Id>(id), message));
            }
        });
    }
    // Both ends are included, hence the + 1: ids 7 to 14 give eight callbacks. This relies on the
    // ids of one ad type standing together in the enum.
    const auto group = [&](Id first, Id last) {
        return std::vector(callbacks.begin() + static_cast<int>(first), callbacks.begin() + static_cast<int>(last) + 1);
    };
    Bridge().SetInterstitialEventCallbacks(group(Id::INTERSTITIAL_LOADED, Id::INTERSTITIAL_CACHED));
    Bridge().SetInterstitialVideoEventCallbacks(group(Id::INTERSTITIAL_VIDEO_LOADED, Id::INTERSTITIAL_VIDEO_CACHED));
    Bridge().SetRewardedVideoEventCallbacks(group(Id::REWARDED_VIDEO_LOADED, Id::REWARDED_VIDEO_CACHED));
    Bridge().SetPlayableEventCallbacks(group(Id::PLAYABLE_LOADED, Id::PLAYABLE_CACHED));
    Bridge().SetPanelEventCallbacks(group(Id::PANEL_LOADED, Id::PANEL_ERROR));
    Bridge().SetConversionModelUpdated(callbacks[static_cast<int>(Id::CONVERSION_MODEL_UPDATE)]);
    Bridge().SetMessageLoggedEventCallback(callbacks[static_cast<int>(Id::LOGGED_MESSAGE)]);
}

void ZentAds::Init() {
    if (initialized) return;
    Bridge().Init();
    // Set after the bridge has started and before the queue runs, so an action that calls
    // AfterInit again runs it at once. The exchange empties the queue first, so each action runs
    // once.
    initialized = true;
    for (const std::function<void()>& action : std::exchange(waitingForInit, {})) action();
}

void ZentAds::AfterInit(std::function<void()> action) {
    if (initialized) return action();
    waitingForInit.push_back(std::move(action));
}

void ZentAds::LoadInterstitial() {
    // The test is made at the moment of the call and nothing is remembered, so a command dropped
    // before Init has to be given again. The same holds for the other load, show and hide
    // commands.
    if (AcceptsCommands()) Bridge().LoadInterstitial();
}
void ZentAds::ShowInterstitial() {
    if (AcceptsCommands()) Bridge().ShowInterstitial();
}
void ZentAds::ShowCachedInterstitial() {
    if (AcceptsCommands()) Bridge().ShowCachedInterstitial();
}
void ZentAds::LoadInterstitialVideo() {
    if (AcceptsCommands()) Bridge().LoadInterstitialVideo();
}
void ZentAds::ShowInterstitialVideo() {
    if (AcceptsCommands()) Bridge().ShowInterstitialVideo();
}
void ZentAds::ShowCachedInterstitialVideo() {
    if (AcceptsCommands()) Bridge().ShowCachedInterstitialVideo();
}
void ZentAds::LoadRewardedVideo() {
    if (AcceptsCommands()) Bridge().LoadRewardedVideo();
}
void ZentAds::ShowRewardedVideo() {
    if (AcceptsCommands()) Bridge().ShowRewardedVideo();
}
void ZentAds::ShowCachedRewardedVideo() {
    if (AcceptsCommands()) Bridge().ShowCachedRewardedVideo();
}
void ZentAds::LoadPlayable() {
    if (AcceptsCommands()) Bridge().LoadPlayable();
}
void ZentAds::ShowPlayable() {
    if (AcceptsCommands()) Bridge().ShowPlayable();
}
void ZentAds::ShowCachedPlayable() {
    if (AcceptsCommands()) Bridge().ShowCachedPlayable();
}
void ZentAds::LoadPanel() {
    if (AcceptsCommands()) Bridge().LoadPanel();
}
void ZentAds::ShowPanel(bool _animated) {
    // The offset is read anew for each showing, so a change to it counts from the next call.
    if (AcceptsCommands()) Bridge().ShowPanel(_animated, AdServices::GetPanelAdOffset());
}
void ZentAds::HidePanel(bool _animated) {
    if (AcceptsCommands()) Bridge().HidePanel(_animated);
}

void ZentAds::AddFilter(const std::string& _filter) {
    // Copies the text, because the action may run long after the caller's string is gone.
    AfterInit([_filter] { Bridge().AddFilter(_filter); });
}

void ZentAds::RemoveFilter(const std::string& _filter) {
    AfterInit([_filter] { Bridge().RemoveFilter(_filter); });
}

void ZentAds::SetTargetAdCampaign(const std::string& _campaign_id) {
    AfterInit([_campaign_id] { Bridge().SetTargetAdCampaign(_campaign_id); });
}

void ZentAds::GetFilters(std::function<void(std::vector<std::string>)> onFilters) {
    // The bridge is asked when the action runs, not when it is queued, so the answer includes
    // filter changes queued earlier. The callback must not be empty: calling an empty
    // std::function throws.
    AfterInit([onFilters = std::move(onFilters)] { onFilters(Bridge().GetFilters()); });
}

void ZentAds::GetTargetAdCampaign(std::function<void(std::string)> onCampaign) {
    AfterInit([onCampaign = std::move(onCampaign)] { onCampaign(Bridge().GetTargetAdCampaign()); });
}

}  // namespace rozized
