/*
 * Holds the configuration as plain data: AppConfigData is the root, and the other structs nest
 * below it. Each struct declares a static Describe that ties its members to JSON keys, and the
 * initialisers here are the values that remain when the JSON does not give one. InitData in
 * AppConfig fills an AppConfigData and moves its four sections into static members, which hold
 * these same defaults before a load and after Forget. Changing an initialiser therefore changes
 * behaviour both without a configuration and with one that omits the key.
 */
#pragma once

#include "platform/engine.h"

// The app configuration as the servers send it. The field names are the JSON keys.
namespace rozized {

// Identifies the configuration and the app it was made for. InitData requires this section, but
// does not require its members to be filled.
struct AppConfigInfo {
    static void Describe(engine::Type<AppConfigInfo>& type);

    std::string bundle_id;
    std::string title;
    // Kept as text, as is the readable form; nothing here turns it into a time.
    std::string updated;
    std::string updated_readable;
    std::string production_app_id;
    std::string app_id;
    std::string app_version;
    std::string platform;
    // "XX" after the embedded copy was loaded, since that copy is the same for players everywhere.
    std::string country;
};

// One ad entry of a location; it refers to its network by number and does not hold the network's
// settings.
struct AppConfigAd {
    static void Describe(engine::Type<AppConfigAd>& type);

    int campaign_id = 0;
    int ad_id = 0;
    int ad_network_id = 0;
    int fill_rate = 0;
    int priority = 0;
    // Off by default, so an entry that does not mention the switch counts as disabled.
    bool enabled = false;
    std::string key;
    std::string key_no_comp;
    std::string type;
};

// A place identified by a keyword and an id, together with the ads listed for it.
struct AppConfigLocation {
    static void Describe(engine::Type<AppConfigLocation>& type);

    std::string keyword;
    int location_id = 0;
    // May be empty, so check before taking the first element.
    std::vector<AppConfigAd> ad;
};

// Keys, switches and attempt limits of a single network.
struct AppConfigAdNetworkSettings {
    static void Describe(engine::Type<AppConfigAdNetworkSettings>& type);

    bool enabled = false;
    std::string key1;
    std::string key2;
    std::string key3;
    std::string key1_no_comp;
    std::string key2_no_comp;
    std::string key3_no_comp;
    // An int with a default of 0, so compare it as a number and not as a bool.
    int test_mode = 0;
    bool allow_no_comp = false;
    // For this limit and the five below, -1 means that the configuration gave none; code that
    // compares a counter with it has to handle the negative value first.
    int max_interstitial_attempts = -1;
    int max_interstitial_video_attempts = -1;
    int max_rewarded_video_attempts = -1;
    int max_panel_attempts = -1;
    int max_banner_attempts = -1;
    int max_in_game_attempts = -1;
};

// Ties a network id to its settings; the list in AppConfigData is not indexed by this id, so an
// entry has to be searched for.
struct AppConfigAdNetwork {
    static void Describe(engine::Type<AppConfigAdNetwork>& type);

    int ad_network_id = 0;
    std::string keyword;
    std::string title;
    AppConfigAdNetworkSettings settings;
};

// Gives a campaign's priority for one type, with the networks that belong to it.
struct AppConfigAdPriorities {
    static void Describe(engine::Type<AppConfigAdPriorities>& type);

    std::string type;
    int campaign_id = 0;
    std::string campaign_title;
    int campaign_priority = 0;
    // Holds ids only, not AppConfigAdNetwork objects.
    std::vector<int> ad_networks;
};

// One arm of a test; the parameters stay unparsed text.
struct AppConfigABTestVariant {
    static void Describe(engine::Type<AppConfigABTestVariant>& type);

    int variant_id = 0;
    std::string parameters;
};

// One test with its share, its countries and its variants. With the defaults the share is 0 and
// there are no variants.
struct AppConfigABTest {
    static void Describe(engine::Type<AppConfigABTest>& type);

    int test_id = 0;
    double percentage = 0;
    std::string enabled_countries;
    std::vector<AppConfigABTestVariant> variants;
};

// Groups the tests under a country string of their own, beside the one each test has.
struct AppConfigABTests {
    static void Describe(engine::Type<AppConfigABTests>& type);

    std::string enabled_countries;
    std::vector<AppConfigABTest> tests;
};

// Rates for one country. A kind of ad that the JSON leaves out has rate 0, which cannot be told
// from a 0 that was sent.
struct AppConfigAdImpressionRate {
    static void Describe(engine::Type<AppConfigAdImpressionRate>& type);

    std::string country;
    double interstitial = 0;
    double interstitial_video = 0;
    double static_image = 0;
    double video = 0;
    double banner = 0;
    double more_apps = 0;
    double panel = 0;
    double playable = 0;
};

// The rates of one ad service, with one row per country.
struct AppConfigSettingsAdImpressionRateByNetwork {
    static void Describe(engine::Type<AppConfigSettingsAdImpressionRateByNetwork>& type);

    // Starts at -1, so an entry without an id does not pass for service 0.
    int ad_service_id = -1;
    std::vector<AppConfigAdImpressionRate> rates_by_country;
};

// The tunable values of the game and its services. Most switches start as false and most numbers
// as 0, so before a load, or with a section that is absent, ads and trackers read as disabled; the
// few other defaults are noted below.
struct AppConfigSettings {
    static void Describe(engine::Type<AppConfigSettings>& type);

    std::vector<AppConfigAdPriorities> ad_priorities;
    AppConfigABTests ab_tests;
    std::vector<AppConfigSettingsAdImpressionRateByNetwork> ad_rates_by_ad_network;
    // The keys and tokens in this struct are empty until a configuration provides them, so test
    // for that before starting a service with one.
    std::string adjust_app_token;
    bool zent_ads_debug_enabled = false;
    int zent_ads_cache_idle_timeout = 0;
    int zent_ads_cache_failed_timeout = 0;
    int zent_ads_cache_handle_timeout = 0;
    int zent_ads_connection_timeout = 0;
    std::string zent_ads_vast_url;
    int zent_ads_cache_static_limit = 0;
    int zent_ads_cache_video_limit = 0;
    int zent_ads_cache_panel_limit = 0;
    bool zent_ads_auto_cache_static_enabled = false;
    bool zent_ads_auto_cache_video_enabled = false;
    bool zent_ads_auto_cache_panel_enabled = false;
    std::string zent_ads_install_tracking_url;
    bool zent_ads_closable_video_enabled = false;
    int zent_ads_video_interstitial_duration = 0;
    bool zent_ads_capping_campaign_capping_enabled = false;
    bool zent_ads_capping_creative_capping_enabled = false;
    bool zent_ads_capping_game_capping_enabled = false;
    bool zent_ads_campaigns_in_a_row_capping_enabled = false;
    bool zent_ads_capping_creative_in_a_row_capping_enabled = false;
    bool zent_ads_capping_game_in_a_row_capping_enabled = false;
    bool zent_ads_capping_max_campaigns_per_session_capping_enabled = false;
    bool zent_ads_capping_max_creatives_per_session_capping_enabled = false;
    bool zent_ads_capping_max_game_per_session_capping_enabled = false;
    bool zent_ads_capping_campaigns_capped_by_ad_type = false;
    bool zent_ads_capping_creatives_capped_by_ad_type = false;
    bool zent_ads_capping_games_by_ad_type = false;
    int zent_ads_capping_limit_campaigns_in_a_row = 0;
    int zent_ads_capping_limit_creatives_in_a_row = 0;
    int zent_ads_capping_limit_games_in_row = 0;
    int zent_ads_capping_by_campaign_limit = 0;
    int zent_ads_capping_by_creative_limit = 0;
    int zent_ads_capping_by_game_limit = 0;
    std::string zent_ads_shared_data_suite_name;
    bool zent_ads_singular_enabled = false;
    bool zent_ads_queue_enabled = false;
    int zent_ads_queue_limit = 0;
    bool ads_enabled = false;
    bool ad_tracker_enabled = false;
    std::string ad_tracker_link;
    int branch_lock_with_video_ad_timeout = 0;
    bool branch_tracker_enabled = false;
    int branch_video_ad_count = 0;
    bool disable_external_ads = false;
    int first_ad_delay = 0;
    int first_banner_delay = 0;
    int forced_video_ad_interval = 0;
    std::string gift_box_item_frequent;
    std::string gift_box_item_infrequent;
    std::string gift_box_item_special;
    std::string gift_box_item_very_rare;
    std::string kidoz_app_token;
    bool kidoz_enabled = false;
    int kidoz_publisher_id = 0;
    bool more_apps_enabled = false;
    int next_ad_delay = 0;
    int next_banner_delay = 0;
    int ownership = 0;
    bool players_tracker_enabled = false;
    std::string privacy_policy_link;
    bool promo_tracker_enabled = false;
    int rate_dialog_interval = 0;
    int rewarded_video_reward = 0;
    bool show_privacy_policy = false;
    int show_rate_us = 0;
    bool stats_tracker_enabled = false;
    std::string target_age;
    std::string target_gender;
    bool tracker_enabled = false;
    std::string tracker_link;
    int unlock_all_video_ad_count = 0;
    std::string app_key;
    std::string flurry_app_key;
    std::string flurry_id;
    std::string ga_id;
    // Full amount by default, unlike the other numbers around it, which start at 0.
    double ga_track_amount = 1.0;
    std::string global_ga_id;
    std::string push_notifications;
    bool override_privacy_comp = false;
    bool override_data_settings = false;
    bool override_age_settings = false;
    bool rewarded_ads_enabled = false;
    bool interstitial_ads_enabled = false;
    bool ad_requests_tracker_enabled = false;
    std::string singular_api_key;
    std::string singular_api_secret;
    std::string soomla_app_key;
    bool super_awesome_skipable_ads = false;
    std::string fb_app_id;
    std::string fb_client_token;
    std::string app_version_live;
    std::string update_image_live;
    // Not zero by default, so there is a usable time even before a configuration has loaded.
    float ad_reward_time = 10.0f;
    int sk_ad_network_controller_type = 0;
    int sk_ad_network_controller_measurement_period = 0;
    // Also not zero by default; a cap of 0 would hold back elapsed time altogether.
    float unscaled_delta_time_cap = 5.0f;
    std::string iron_source_analytics_app_key;
    std::string mintegral_api_key;
    std::string mintegral_interstitial_placement_id;
    std::string mintegral_rewarded_placement_id;
    std::string zent_beacon_config_endpoint;
    bool ga_disabled = false;
    std::string ga_disabled_countries;
    std::string ump_enabled_countries;
    std::string sfbx_app_key;
    bool allow_webview_navigation = false;
};

// The parsed document as a whole. It lives only during InitData, which moves the sections out of
// it once the checks have passed.
struct AppConfigData {
    static void Describe(engine::Type<AppConfigData>& type);

    // Optional so that a missing section can be told from an empty one; InitData refuses the text
    // in the first case.
    std::optional<AppConfigInfo> info;
    std::vector<AppConfigLocation> ads;
    // Not optional, so a missing section reads as the defaults and raises no error.
    AppConfigSettings settings;
    std::vector<AppConfigAdNetwork> ad_networks;
};

}  // namespace rozized
