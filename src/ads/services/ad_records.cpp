/*
 * Keeps the load state of an ad and the keyword lists that sort ad places into kinds. Adapters and
 * the manager's loading loop move an AdData between empty, loading and loaded, and each change
 * updates the attempt count, the wait or the load time that goes with it. The wait is only stored
 * here; AdServices::LoadAds counts it down and acts when it runs out. The keyword lists are built
 * once and answer whether a place is forced or soft.
 */
#include "ads/services/ad_records.h"

#include <cmath>

#include "ads/services/ad_service.h"
#include "platform/core/time.h"

namespace rozized {
namespace {

double SecondsSinceStartUp() { return engine::Time::Real(); }

bool AnyHas(const std::vector<AdLocationKeyword>& keywords, const std::string& keyword) {
    return std::ranges::any_of(keywords, [&](const AdLocationKeyword& entry) { return entry.getKeyword() == keyword; });
}

}  // namespace

AdData::AdData(int ad_network_id, std::string key, std::string key_no_comp, std::string type,
               const std::shared_ptr<AdLocation>& ad_location)
    : ad_location(ad_location),
      ad_network_id(ad_network_id),
      key(std::move(key)),
      key_no_comp(std::move(key_no_comp)),
      type(std::move(type)) {}

// The limit is read again even when the service is unchanged, so attaching the ad anew picks up
// limits that AdService::SetData has changed.
void AdData::SetAdService(AdService* service) {
    ad_service = service;
    SetMaxAttempts();
}

// Types without a branch here, such as static, more_apps and playable, keep the limit they have,
// which starts at -1 and means no limit.
void AdData::SetMaxAttempts() {
    if (!ad_service) return;
    if (type == TYPE_INTERSTITIAL) {
        max_attempts = ad_service->max_interstitial_attempts;
    } else if (type == TYPE_INTERSTITIAL_VIDEO) {
        max_attempts = ad_service->max_interstitial_video_attempts;
    } else if (type == TYPE_VIDEO) {
        max_attempts = ad_service->max_rewarded_video_attempts;
    } else if (type == TYPE_PANEL) {
        max_attempts = ad_service->max_panel_attempts;
    } else if (type == TYPE_BANNER) {
        max_attempts = ad_service->max_banner_attempts;
    } else if (type == TYPE_IN_GAME) {
        max_attempts = ad_service->max_in_game_attempts;
    }
}

void AdData::SetStartedLoading() {
    state = STATE_LOADING;
    // Here the wait is a deadline: if no answer has come when these ten seconds run out, LoadAds
    // calls SetEmpty and the load counts as failed.
    preload_timeout = 10;
    load_start = SecondsSinceStartUp();
}

void AdData::SetLoaded() {
    state = STATE_LOADED;
    // With -1 here, the next SetEmpty brings both the count and the wait to 0, so an ad that has
    // been used up is loaded again without delay.
    attempt = -1;
    MeasureLoadTime();
}

void AdData::SetEmpty() {
    state = STATE_EMPTY;
    // Counted before the wait is worked out: a new ad goes from 0 to 1 and waits 3 seconds, then
    // 6, then 12.
    ++attempt;
    preload_timeout = GetTimeoutLenght(attempt);
    MeasureLoadTime();
}

double AdData::GetTimeoutLenght(int iteration) {
    return iteration <= 0 ? 0 : DEFAULT_TIMEOUT_LENGHT * std::pow(2.0, iteration - 1);
}

// Milliseconds since the last SetStartedLoading, so 2.5 seconds are stored as 2500. An ad that
// never went through it is measured from start-up, as load_start is then 0.
void AdData::MeasureLoadTime() { load_time = static_cast<int>((SecondsSinceStartUp() - load_start) * 1000); }

const AdLocationKeyword AdLocation::KEYWORD_START{"start"};
const AdLocationKeyword AdLocation::KEYWORD_BETWEEN_SCENES{"between_scenes"};
const AdLocationKeyword AdLocation::KEYWORD_MOVIE_THEATER{"movie_theater"};
const AdLocationKeyword AdLocation::KEYWORD_SCENE_BANNER{"scene_banner"};
const AdLocationKeyword AdLocation::KEYWORD_BRANCH_END{"forced"};
const AdLocationKeyword AdLocation::KEYWORD_DRESS_UP_ITEM{"dressup_item"};
const AdLocationKeyword AdLocation::KEYWORD_DECORATE_ITEM{"decorate_item"};
const AdLocationKeyword AdLocation::KEYWORD_DRAWING_COLOR{"drawing_color"};
const AdLocationKeyword AdLocation::KEYWORD_DRAWING_ITEM{"drawing_item"};
const AdLocationKeyword AdLocation::KEYWORD_MAIN_MAP_PANEL{"main_map_panel"};
const AdLocationKeyword AdLocation::KEYWORD_MAP_PANEL{"map_panel"};
const AdLocationKeyword AdLocation::KEYWORD_START_PANEL{"start_panel"};
const AdLocationKeyword AdLocation::KEYWORD_INCREASE_STATUS{"increase_status"};
const AdLocationKeyword AdLocation::KEYWORD_DRAG_ITEM{"drag_and_drop_item"};
const AdLocationKeyword AdLocation::KEYWORD_REWARD_COINS{"reward_coins"};
const AdLocationKeyword AdLocation::KEYWORD_DOUBLE_COINS{"double_coins"};
const AdLocationKeyword AdLocation::KEYWORD_TOOL_UNLOCK{"tool_unlock"};
const AdLocationKeyword AdLocation::KEYWORD_NOT_ENOUGH_COINS{"not_enough_coins"};
const AdLocationKeyword AdLocation::KEYWORD_TIMED_GIFT{"timed_gift"};
const AdLocationKeyword AdLocation::KEYWORD_CUSTOM_MORE_APPS{"custom_more_apps"};
const AdLocationKeyword AdLocation::KEYWORD_WATCH_AD_BUTTON{"watch_ad_button"};
const AdLocationKeyword AdLocation::KEYWORD_BRANCH_START_END{"branch_start_end"};
const AdLocationKeyword AdLocation::KEYWORD_IN_GAME{"in_game"};
const AdLocationKeyword AdLocation::KEYWORD_DEBUG_CONSOLE{"debug_console"};

// The list copies the constants on the first call, so that call has to come after they are
// constructed, not from another file's static initialiser.
const std::vector<AdLocationKeyword>& AdLocation::forced_locations() {
    static const std::vector<AdLocationKeyword> keywords{KEYWORD_START, KEYWORD_BETWEEN_SCENES, KEYWORD_BRANCH_END,
                                                         KEYWORD_BRANCH_START_END};
    return keywords;
}

const std::vector<AdLocationKeyword>& AdLocation::soft_locations() {
    static const std::vector<AdLocationKeyword> keywords{KEYWORD_START_PANEL, KEYWORD_MAIN_MAP_PANEL, KEYWORD_MAP_PANEL,
                                                         KEYWORD_MOVIE_THEATER};
    return keywords;
}

const std::vector<AdLocationKeyword>& AdLocation::all_locations() {
    static const std::vector<AdLocationKeyword> keywords{
        KEYWORD_START,           KEYWORD_BETWEEN_SCENES,   KEYWORD_MOVIE_THEATER, KEYWORD_SCENE_BANNER,
        KEYWORD_BRANCH_END,      KEYWORD_DRESS_UP_ITEM,    KEYWORD_DECORATE_ITEM, KEYWORD_DRAWING_COLOR,
        KEYWORD_DRAWING_ITEM,    KEYWORD_MAIN_MAP_PANEL,   KEYWORD_MAP_PANEL,     KEYWORD_START_PANEL,
        KEYWORD_INCREASE_STATUS, KEYWORD_DRAG_ITEM,        KEYWORD_REWARD_COINS,  KEYWORD_DOUBLE_COINS,
        KEYWORD_TOOL_UNLOCK,     KEYWORD_NOT_ENOUGH_COINS, KEYWORD_TIMED_GIFT,    KEYWORD_CUSTOM_MORE_APPS,
        KEYWORD_WATCH_AD_BUTTON, KEYWORD_BRANCH_START_END, KEYWORD_IN_GAME};
    return keywords;
}

bool AdLocation::IsLocationForced(const std::string& keyword) { return AnyHas(forced_locations(), keyword); }
bool AdLocation::IsLocationSoft(const std::string& keyword) { return AnyHas(soft_locations(), keyword); }

}  // namespace rozized
