#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/object.h"

namespace rozized {

class AdService;
class InGameAdUnit;
struct AdLocation;

/// The text by which the configuration names a place where an ad may be shown. Compared by its text.
class AdLocationKeyword {
public:
    AdLocationKeyword() = default;
    explicit AdLocationKeyword(std::string keyword) : keyword(std::move(keyword)) {}

    const std::string& getKeyword() const { return keyword; }
    bool operator==(const AdLocationKeyword& other) const { return keyword == other.keyword; }

private:
    std::string keyword;
};

/// One ad that a network loads. Every location that names the same network, key and type shares it.
class AdData {
public:
    static constexpr int DEFAULT_TIMEOUT_LENGHT = 3;

    static constexpr const char* TYPE_INTERSTITIAL = "interstitial";
    static constexpr const char* TYPE_INTERSTITIAL_VIDEO = "interstitial_video";
    static constexpr const char* TYPE_STATIC = "static";
    /// The rewarded video.
    static constexpr const char* TYPE_VIDEO = "video";
    static constexpr const char* TYPE_BANNER = "banner";
    static constexpr const char* TYPE_MORE_APPS = "more_apps";
    static constexpr const char* TYPE_PANEL = "panel";
    static constexpr const char* TYPE_PLAYABLE = "playable";
    static constexpr const char* TYPE_IN_GAME = "in_game";

    static constexpr int STATE_EMPTY = 0;
    static constexpr int STATE_LOADING = 1;
    static constexpr int STATE_LOADED = 2;

    AdData(int ad_network_id, std::string key, std::string key_no_comp, std::string type,
           const std::shared_ptr<AdLocation>& ad_location);

    void SetAdService(AdService* service);
    /// Takes the limit of the service for this type of ad.
    void SetMaxAttempts();
    void SetStartedLoading();
    void SetLoaded();
    void SetCached() { is_ad_cached = true; }
    /// Counts a failed attempt and waits longer after each.
    void SetEmpty();
    void SetFailedToLoad() { SetEmpty(); }
    bool CanLoadAd() const { return max_attempts < 0 || attempt < max_attempts; }
    void UpdateAdLocation(const std::shared_ptr<AdLocation>& location) { ad_location = location; }
    /// Null when the location has gone from the manager's table.
    std::shared_ptr<AdLocation> Location() const { return ad_location.lock(); }
    int LoadTimeInMS() const { return load_time; }
    /// The seconds to wait after this many failed attempts.
    static double GetTimeoutLenght(int iteration);

    std::weak_ptr<AdLocation> ad_location;
    /// The manager's services outlive every ad.
    AdService* ad_service = nullptr;
    int ad_network_id = 0;
    int state = STATE_EMPTY;
    bool is_ad_cached = false;
    double preload_timeout = 0;
    int load_time = 0;
    std::string key;
    std::string key_no_comp;
    std::string type;
    int max_attempts = -1;
    int attempt = 0;

private:
    void MeasureLoadTime();

    double load_start = 0;
};

/// One configured place for an ad, with its weight and rank among the others of its keyword.
struct AdLocation {
    static const AdLocationKeyword KEYWORD_START;
    static const AdLocationKeyword KEYWORD_BETWEEN_SCENES;
    static const AdLocationKeyword KEYWORD_MOVIE_THEATER;
    static const AdLocationKeyword KEYWORD_SCENE_BANNER;
    static const AdLocationKeyword KEYWORD_BRANCH_END;
    static const AdLocationKeyword KEYWORD_DRESS_UP_ITEM;
    static const AdLocationKeyword KEYWORD_DECORATE_ITEM;
    static const AdLocationKeyword KEYWORD_DRAWING_COLOR;
    static const AdLocationKeyword KEYWORD_DRAWING_ITEM;
    static const AdLocationKeyword KEYWORD_MAIN_MAP_PANEL;
    static const AdLocationKeyword KEYWORD_MAP_PANEL;
    static const AdLocationKeyword KEYWORD_START_PANEL;
    static const AdLocationKeyword KEYWORD_INCREASE_STATUS;
    static const AdLocationKeyword KEYWORD_DRAG_ITEM;
    static const AdLocationKeyword KEYWORD_REWARD_COINS;
    static const AdLocationKeyword KEYWORD_DOUBLE_COINS;
    static const AdLocationKeyword KEYWORD_TOOL_UNLOCK;
    static const AdLocationKeyword KEYWORD_NOT_ENOUGH_COINS;
    static const AdLocationKeyword KEYWORD_TIMED_GIFT;
    static const AdLocationKeyword KEYWORD_CUSTOM_MORE_APPS;
    static const AdLocationKeyword KEYWORD_WATCH_AD_BUTTON;
    static const AdLocationKeyword KEYWORD_BRANCH_START_END;
    static const AdLocationKeyword KEYWORD_IN_GAME;
    static const AdLocationKeyword KEYWORD_DEBUG_CONSOLE;

    /// Where an ad interrupts play, and so must keep its distance from the last one.
    static const std::vector<AdLocationKeyword>& forced_locations();
    /// Where an ad only sits beside play; the full edition still shows these.
    static const std::vector<AdLocationKeyword>& soft_locations();
    /// Every keyword but the console's.
    static const std::vector<AdLocationKeyword>& all_locations();
    static bool IsLocationForced(const std::string& keyword);
    static bool IsLocationSoft(const std::string& keyword);

    AdLocationKeyword keyword;
    int location_id = 0;
    int campaign_id = 0;
    int ad_id = 0;
    double fill_rate = 0;
    /// Lower goes first.
    int priority = 0;
    std::shared_ptr<AdData> ad;
};

struct AdShowParameters {
    engine::Ref<InGameAdUnit> in_game_ad_unit;
};

struct AdPreferences {
    enum class BannerSize { SMALL, LARGE, SMART };
    enum class BannerPosition { TOP, BOTTOM };

    BannerSize banner_size = BannerSize::SMALL;
    BannerPosition banner_position = BannerPosition::TOP;
};

/// Where a panel sits, in pixels from its usual place.
struct AdOffset {
    static AdOffset GetDefault() { return {}; }
    bool operator==(const AdOffset&) const = default;

    int x = 0;
    int y = 0;
};

}  // namespace rozized
