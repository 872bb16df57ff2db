/*
 * Numbers the happenings that the ads library can report and pairs each number with the name of
 * the method to be called for it. The enum value is the index into the name table, so both lists
 * have to change together and in the same order. The bridge cuts ranges out of the table to
 * register the callbacks, and ZentAdsEvent carries an id with its text.
 */
#pragma once

#include <optional>
#include <string>

namespace rozized {

/// One happening that the ads library reported, with the text it sent.
class ZentAdsEvent {
public:
    // The values run from 0 without gaps, and each ad type fills one unbroken run that MethodNames
    // relies on. The order within a run differs by type: clicked comes before closed for static
    // interstitials, but after completed for the videos and playables.
    enum class eventId {
        INTERSTITIAL_LOADED,
        INTERSTITIAL_OPENED,
        INTERSTITIAL_CLICKED,
        INTERSTITIAL_CLOSED,
        INTERSTITIAL_NOFILL,
        INTERSTITIAL_ERROR,
        INTERSTITIAL_CACHED,
        INTERSTITIAL_VIDEO_LOADED,
        INTERSTITIAL_VIDEO_OPENED,
        INTERSTITIAL_VIDEO_CLOSED,
        INTERSTITIAL_VIDEO_COMPLETED,
        INTERSTITIAL_VIDEO_CLICKED,
        INTERSTITIAL_VIDEO_NOFILL,
        INTERSTITIAL_VIDEO_ERROR,
        INTERSTITIAL_VIDEO_CACHED,
        REWARDED_VIDEO_LOADED,
        REWARDED_VIDEO_OPENED,
        REWARDED_VIDEO_CLOSED,
        REWARDED_VIDEO_COMPLETED,
        REWARDED_VIDEO_CLICKED,
        REWARDED_VIDEO_NOFILL,
        REWARDED_VIDEO_ERROR,
        REWARDED_VIDEO_CACHED,
        PLAYABLE_LOADED,
        PLAYABLE_OPENED,
        PLAYABLE_CLOSED,
        PLAYABLE_COMPLETED,
        PLAYABLE_CLICKED,
        PLAYABLE_NOFILL,
        PLAYABLE_ERROR,
        PLAYABLE_CACHED,
        PANEL_LOADED,
        PANEL_SHOW,
        PANEL_CLICK,
        PANEL_NOFILL,
        PANEL_ERROR,
        PODUCTION_APP_ID_REQUEST,
        CONVERSION_MODEL_UPDATE,
        LOGGED_MESSAGE,
    };
    // Counts from the last entry, 38 + 1 = 39, so a new happening has to go before LOGGED_MESSAGE.
    static constexpr int kCount = static_cast<int>(eventId::LOGGED_MESSAGE) + 1;

    ZentAdsEvent(eventId _id, std::optional<std::string> _data) : id(_id), data(std::move(_data)) {}

    eventId id;
    // Empty when the happening came without a text, which is distinct from an empty text.
    std::optional<std::string> data;
};

/// The names of the methods that the library is told to call for each happening, in the order of eventId.
struct Utils {
    // A surplus name does not compile, but a missing one leaves a null pointer at the end.
    static constexpr const char* METHOD_NAMES[ZentAdsEvent::kCount] = {
        "OnInterstitialLoadedCallback",
        "OnInterstitialOpenedCallback",
        "OnInterstitialClickedCallback",
        "OnInterstitialClosedCallback",
        "OnInterstitialNoFillCallback",
        "OnInterstitialErrorCallback",
        "OnInterstitialCachedCallback",
        "OnInterstitialVideoLoadedCallback",
        "OnInterstitialVideoOpenedCallback",
        "OnInterstitialVideoClosedCallback",
        "OnInterstitialVideoCompletedCallback",
        "OnInterstitialVideoClickedCallback",
        "OnInterstitialVideoNoFillCallback",
        "OnInterstitialVideoErrorCallback",
        "OnInterstitialVideoCachedCallback",
        "OnRewardedVideoLoadedCallback",
        "OnRewardedVideoOpenedCallback",
        "OnRewardedVideoClosedCallback",
        "OnRewardedVideoCompletedCallback",
        "OnRewardedVideoClickedCallback",
        "OnRewardedVideoNoFillCallback",
        "OnRewardedVideoErrorCallback",
        "OnRewardedVideoCachedCallback",
        "OnPlayableLoadedCallback",
        "OnPlayableOpenedCallback",
        "OnPlayableClosedCallback",
        "OnPlayableCompletedCallback",
        "OnPlayableClickedCallback",
        "OnPlayableNoFillCallback",
        "OnPlayableErrorCallback",
        "OnPlayableCachedCallback",
        "OnPanelLoadedCallback",
        "OnPanelShowCallback",
        "OnPanelClickCallback",
        "OnPanelNoFillCallback",
        "OnPanelErrorCallback",
        "RequestProductionAppId",
        "OnConversionModelUpdateCallback",
        "OnLoggedNativeMessageCallback",
    };
    // INTERSTITIAL_CLICKED is 2 and gives the third name, OnInterstitialClickedCallback. The index
    // is not checked.
    static constexpr const char* MethodName(ZentAdsEvent::eventId id) { return METHOD_NAMES[static_cast<int>(id)]; }
};

}  // namespace rozized
