/*
 * Declares the seam between the ads facade and a platform's ads library. InterfaceNativeBridge
 * gives its operations empty bodies, so a platform overrides just what it supports; ZentAdsDummy
 * keeps the empty bodies, while ZentAdsAndroid turns its overrides into named calls through Call
 * and Register. Both helpers depend on the connected flag that InitNativeBridge sets, so that
 * method has to run before settings, loads or shows can take effect. Callbacks can be routed in
 * two ways: by object and method name, or by functions handed over directly.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ads/services/ad_records.h"
#include "platform/core/single_object.h"
#include "platform/reflect/node.h"
#include "platform/reflect/type.h"

namespace rozized {

/// Is given the text of one of the library's callbacks, on platforms whose library calls functions directly.
using EventCallbackDelegate = std::function<void(const std::string&)>;

/// The campaign model that the library keeps for the conversions it measures.
struct ConversionLevel {
    // ConversionModel holds a list of this type, so the reflection layer needs the members of both
    // types to handle a whole model.
    static void Describe(engine::Type<ConversionLevel>& type);

    std::string keyword;
    std::string link;
};

// Arrives from the library as one JSON text, which GetConversionModel parses into this struct;
// ToString goes the other way. Both rely on the fields listed in Describe, so a new member has to
// be added there too.
struct ConversionModel {
    static void Describe(engine::Type<ConversionModel>& type);
    /// Its own JSON, indented.
    std::string ToString() const;

    std::string name;
    std::string keyword;
    std::string ad_type;
    std::vector<ConversionLevel> levels;
};

/// What the facade needs of a platform's ads library. The base class is the bridge of a platform without one: every
/// operation does nothing and the getters give empty answers.
class InterfaceNativeBridge {
public:
    using Text = const std::string&;
    using Names = const std::vector<std::string>&;
    using Callbacks = const std::vector<EventCallbackDelegate>&;
    // Lets a bridge be destroyed through a pointer to this base.
    virtual ~InterfaceNativeBridge() = default;

    /// Connects to the library and tells it where to send its messages.
    virtual void InitNativeBridge(Text /*_obj_name*/) {}
    // Kept apart from InitNativeBridge so that settings can be sent in between: connect first,
    // then call the setters, then this.
    virtual void Init() {}
    virtual void SetDebugMode(bool) {}
    virtual void SetCacheIdleTimeout(int) {}
    virtual void SetCacheFailedTimeout(int) {}
    virtual void SetCacheHandleTimeout(int) {}
    virtual void SetConnectionTimeout(int) {}
    virtual void SetVastUrl(Text) {}
    virtual void InitSharedData(Text) {}
    virtual void AddFilter(Text) {}
    virtual void RemoveFilter(Text) {}
    // The list is returned by value, so editing it leaves the library's filters as they are;
    // AddFilter and RemoveFilter are the way to change those.
    virtual std::vector<std::string> GetFilters() { return {}; }
    virtual void SetTargetAdCampaign(Text) {}
    virtual std::string GetTargetAdCampaign() { return ""; }
    // An empty optional means that there is no model, which a caller can tell apart from a model
    // whose fields are all empty.
    virtual std::optional<ConversionModel> GetConversionModel() { return std::nullopt; }
    virtual void SetCacheStaticLimit(int) {}
    virtual void SetCacheVideoLimit(int) {}
    virtual void SetCachePanelLimit(int) {}
    virtual void SetCachedAdsQueueLimit(int) {}
    virtual void SetAutoCacheStaticState(bool) {}
    virtual void SetAutoCacheVideoState(bool) {}
    virtual void SetAutoCachePanelState(bool) {}
    virtual void SetCachedAdsQueueState(bool) {}
    virtual void LoadInterstitial() {}
    virtual void ShowInterstitial() {}
    // The caller chooses between a fresh and a cached ad, so the two are separate operations.
    // ZentAdsWrapper asks for the cached one when the ad is not loaded but is marked as cached.
    virtual void ShowCachedInterstitial() {}
    virtual void LoadInterstitialVideo() {}
    virtual void ShowInterstitialVideo() {}
    virtual void ShowCachedInterstitialVideo() {}
    // Passes a number on and gives nothing back, although its name reads like a getter.
    virtual void InterstitialVideoDuration(int) {}
    virtual void LoadRewardedVideo() {}
    virtual void ShowRewardedVideo() {}
    virtual void ShowCachedRewardedVideo() {}
    virtual void SetCloseableVideo(bool) {}
    virtual void LoadPlayable() {}
    virtual void ShowPlayable() {}
    virtual void ShowCachedPlayable() {}
    virtual void LoadPanel() {}
    virtual void ShowPanel(bool /*animated*/, AdOffset) {}
    virtual void HidePanel(bool /*animated*/) {}
    virtual void SetCampaignCappingState(bool) {}
    virtual void SetCreativeCappingState(bool) {}
    virtual void SetGameCappingState(bool) {}
    virtual void SetCampaignInRowCappingState(bool) {}
    virtual void SetCreativeInRowCappingState(bool) {}
    virtual void SetGameInRowCappingState(bool) {}
    virtual void SetCampaignMaxLoadsCappingState(bool) {}
    virtual void SetCreativeMaxLoadsCappingState(bool) {}
    virtual void SetGameMaxLoadsCappingState(bool) {}
    virtual void SetCampaignsCappedByAdType(bool) {}
    virtual void SetCreativeCappedByAdType(bool) {}
    virtual void SetGamesCappedByAdType(bool) {}
    virtual void SetCampaignsInRowLimit(int) {}
    virtual void SetCreativeInRowLimit(int) {}
    virtual void SetGameInRowLimit(int) {}
    virtual void SetCappingPerCampaign(int) {}
    virtual void SetCappingPerCreative(int) {}
    virtual void SetCappingPerGame(int) {}
    virtual void Print(Text /*tag*/, Text /*message*/) {}
    virtual void TrackInstall() {}
    virtual void SetInstallTrackingUrl(Text) {}
    virtual void SetSingularEnabled(bool) {}
    // Where the library sends its messages: the object's name, then a method name per happening.
    virtual void SetStaticEvents(Text /*object*/, Names /*methods*/) {}
    // Only the position of a name tells which happening it belongs to, so the list has to keep the
    // library's order. Here it is eight names, from loaded to cached.
    virtual void SetVideoInterstitialEvents(Text /*object*/, Names /*methods*/) {}
    virtual void SetVideoEvents(Text /*object*/, Names /*methods*/) {}
    virtual void SetPlayableEvents(Text /*object*/, Names /*methods*/) {}
    // Panels have five happenings: loaded, show, click, no fill and error. They have none for
    // closing, completion or caching.
    virtual void SetPanelEvents(Text /*object*/, Names /*methods*/) {}
    // Takes a single name because there is one message to route. The overload further down takes a
    // function instead, and the number of arguments decides between the two.
    virtual void SetProductionAppIdRequest(Text /*object*/, Text /*method*/) {}
    virtual void SetConversionModelUpdated(Text /*object*/, Text /*method*/) {}
    virtual void SetLoggedMessageEvent(Text /*object*/, Text /*method*/) {}
    // For libraries that call functions in place of sending messages.
    virtual void SetInterstitialEventCallbacks(Callbacks) {}
    virtual void SetInterstitialVideoEventCallbacks(Callbacks) {}
    virtual void SetRewardedVideoEventCallbacks(Callbacks) {}
    virtual void SetPlayableEventCallbacks(Callbacks) {}
    virtual void SetPanelEventCallbacks(Callbacks) {}
    virtual void SetProductionAppIdRequest(const EventCallbackDelegate&) {}
    virtual void SetConversionModelUpdated(const EventCallbackDelegate&) {}
    virtual void SetMessageLoggedEventCallback(const EventCallbackDelegate&) {}
};

// Adds nothing to the base: calls are accepted and dropped, GetFilters gives an empty list and
// GetConversionModel gives nullopt.
class ZentAdsDummy : public InterfaceNativeBridge {};

/// The bridge to the ads library of the engine layer. Until it has connected, every operation does nothing.
class ZentAdsAndroid : public InterfaceNativeBridge, public engine::SingleObject<ZentAdsAndroid> {
public:
    // Asks the library for a connection directly, since Call refuses to work before there is one.
    // The callback registrations that follow do go through Call.
    void InitNativeBridge(Text _obj_name) override;
    // The answer is dropped, so a caller cannot see whether anything was sent; IsConnected tells
    // that.
    void Init() override { Call("init"); }
    void SetDebugMode(bool value) override { Call("setDebugMode", {value}); }
    // The braces build a list of one node. For a vector of nodes the list form wins over the
    // constructor that takes a size, so a value of 5 is sent as one argument holding 5, not as
    // five empty ones.
    void SetCacheIdleTimeout(int value) override { Call("setCacheIdleTimeout", {value}); }
    void SetCacheFailedTimeout(int value) override { Call("setCacheFailedTimeout", {value}); }
    void SetCacheHandleTimeout(int value) override { Call("setCacheHandleTimeout", {value}); }
    void SetConnectionTimeout(int value) override { Call("setConnectionTimeout", {value}); }
    void SetVastUrl(Text value) override { Call("setVastUrl", {value}); }
    void AddFilter(Text value) override { Call("addFilter", {value}); }
    void RemoveFilter(Text value) override { Call("removeFilter", {value}); }
    std::vector<std::string> GetFilters() override;
    void SetTargetAdCampaign(Text value) override { Call("setTargetAdCampaign", {value}); }
    // Returned by value, so the string outlives the temporary node that it is read from.
    std::string GetTargetAdCampaign() override { return Call("getTargetAdCampaign").Text(); }
    std::optional<ConversionModel> GetConversionModel() override;
    void SetCacheStaticLimit(int value) override { Call("setCacheStaticLimit", {value}); }
    void SetCacheVideoLimit(int value) override { Call("setCacheVideoLimit", {value}); }
    void SetCachePanelLimit(int value) override { Call("setCachePanelLimit", {value}); }
    void SetCachedAdsQueueLimit(int value) override { Call("setCachedAdsQueueLimit", {value}); }
    void SetAutoCacheStaticState(bool value) override { Call("setAutoCacheStaticState", {value}); }
    void SetAutoCacheVideoState(bool value) override { Call("setAutoCacheVideoState", {value}); }
    void SetAutoCachePanelState(bool value) override { Call("setAutoCachePanelState", {value}); }
    void SetCachedAdsQueueState(bool value) override { Call("setCachedAdsQueueState", {value}); }
    void LoadInterstitial() override { Call("loadInterstitial"); }
    void ShowInterstitial() override { Call("showInterstitial"); }
    void ShowCachedInterstitial() override { Call("showCachedInterstitial"); }
    void LoadInterstitialVideo() override { Call("loadInterstitialVideo"); }
    void ShowInterstitialVideo() override { Call("showInterstitialVideo"); }
    void ShowCachedInterstitialVideo() override { Call("showCachedInterstitialVideo"); }
    void InterstitialVideoDuration(int value) override { Call("interstitialVideoDuration", {value}); }
    void LoadRewardedVideo() override { Call("loadRewardedVideo"); }
    void ShowRewardedVideo() override { Call("showRewardedVideo"); }
    void ShowCachedRewardedVideo() override { Call("showCachedRewardedVideo"); }
    void SetCloseableVideo(bool value) override { Call("setCloseableVideo", {value}); }
    void LoadPlayable() override { Call("loadPlayable"); }
    void ShowPlayable() override { Call("showPlayable"); }
    void ShowCachedPlayable() override { Call("showCachedPlayable"); }
    void LoadPanel() override { Call("loadPanel"); }
    void ShowPanel(bool animated, AdOffset offset) override;
    void HidePanel(bool animated) override { Call("hidePanel", {animated}); }
    void SetCampaignCappingState(bool value) override { Call("setCampaignCappingState", {value}); }
    void SetCreativeCappingState(bool value) override { Call("setCreativeCappingState", {value}); }
    void SetGameCappingState(bool value) override { Call("setGameCappingState", {value}); }
    void SetCampaignInRowCappingState(bool value) override { Call("setCampaignInRowCappingState", {value}); }
    void SetCreativeInRowCappingState(bool value) override { Call("setCreativeInRowCappingState", {value}); }
    void SetGameInRowCappingState(bool value) override { Call("setGameInRowCappingState", {value}); }
    void SetCampaignMaxLoadsCappingState(bool value) override { Call("setCampaignMaxLoadsCappingState", {value}); }
    void SetCreativeMaxLoadsCappingState(bool value) override { Call("setCreativeMaxLoadsCappingState", {value}); }
    void SetGameMaxLoadsCappingState(bool value) override { Call("setGameMaxLoadsCappingState", {value}); }
    void SetCampaignsCappedByAdType(bool value) override { Call("setCampaignsCappedByAdType", {value}); }
    void SetCreativeCappedByAdType(bool value) override { Call("setCreativeCappedByAdType", {value}); }
    void SetGamesCappedByAdType(bool value) override { Call("setGamesCappedByAdType", {value}); }
    void SetCampaignsInRowLimit(int value) override { Call("setCampaignsInRowLimit", {value}); }
    void SetCreativeInRowLimit(int value) override { Call("setCreativeInRowLimit", {value}); }
    void SetGameInRowLimit(int value) override { Call("setGameInRowLimit", {value}); }
    void SetCappingPerCampaign(int value) override { Call("setCappingPerCampaign", {value}); }
    void SetCappingPerCreative(int value) override { Call("setCappingPerCreative", {value}); }
    void SetCappingPerGame(int value) override { Call("setCappingPerGame", {value}); }
    // The tag is sent ahead of the message, as two separate arguments.
    void Print(Text tag, Text message) override { Call("print", {tag, message}); }
    void SetInstallTrackingUrl(Text value) override { Call("setInstallTrackingUrl", {value}); }
    void SetSingularEnabled(bool value) override { Call("setSingularEnabled", {value}); }
    // Registrations use Register in place of Call because the object's name and the list of
    // methods have to be joined into one argument list.
    void SetStaticEvents(Text object, Names methods) override { Register("setStaticEvents", object, methods); }
    void SetVideoInterstitialEvents(Text object, Names methods) override {
        Register("setVideoInterstitialEvents", object, methods);
    }
    void SetVideoEvents(Text object, Names methods) override { Register("setVideoEvents", object, methods); }
    void SetPlayableEvents(Text object, Names methods) override { Register("setPlayableEvents", object, methods); }
    void SetPanelEvents(Text object, Names methods) override { Register("setPanelEvents", object, methods); }
    // The braces wrap the one name in a temporary list that lives until Register returns.
    // Overriding this overload hides the base's function-taking one of the same name, so the using
    // declaration further down is needed to keep that one callable on this class.
    void SetProductionAppIdRequest(Text object, Text method) override {
        Register("setProductionAppIdRequest", object, {method});
    }
    void SetConversionModelUpdated(Text object, Text method) override {
        Register("setConversionModelUpdate", object, {method});
    }
    void SetLoggedMessageEvent(Text object, Text method) override {
        Register("setLoggedMessageEvent", object, {method});
    }
    using InterfaceNativeBridge::SetConversionModelUpdated;
    using InterfaceNativeBridge::SetProductionAppIdRequest;

    // Gives the result of the latest InitNativeBridge, and false if it has not run yet.
    bool IsConnected() const { return connected; }

private:
    // The operation's text is passed on unchanged, so these strings belong to the library's
    // interface and must stay as they are when a C++ method is renamed. Leaving out the arguments
    // sends an empty list.
    engine::Node Call(const std::string& operation, std::vector<engine::Node> arguments = {}) const;
    // Flattens its input: an object with the methods A and B gives three arguments, namely the
    // object, A and B. Nothing is sent while the bridge is not connected, because it ends in Call.
    void Register(const std::string& operation, Text object, Names methods) const;

    // Starts false, so operations before InitNativeBridge are dropped. They are not stored for
    // later either, which means that a setting sent too early has to be sent again after
    // connecting.
    bool connected = false;
};

}  // namespace rozized
