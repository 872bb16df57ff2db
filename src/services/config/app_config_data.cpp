/*
 * Binds the members of the configuration structs to their JSON keys, one Describe function per
 * struct. AppConfig::InitData parses its text as AppConfigData, whose description names the four
 * top sections; the member types there lead on to the nested structs and their own descriptions.
 * The downloaded, cached and embedded texts go through the same bindings, so a changed key string
 * affects all three at once. A new setting needs both a member in the header and a Field line
 * here, since a member that is not bound just keeps its default.
 */
#include "services/config/app_config_data.h"

namespace rozized {

// The string is the key in the JSON and the pointer picks the member that receives it. The pointer
// also carries the type, so changing a member's type in the header changes the kind of value
// expected here without an edit to this function.
void AppConfigInfo::Describe(engine::Type<AppConfigInfo>& type) {
    type.Field("bundle_id", &AppConfigInfo::bundle_id);
    type.Field("title", &AppConfigInfo::title);
    type.Field("updated", &AppConfigInfo::updated);
    type.Field("updated_readable", &AppConfigInfo::updated_readable);
    // InitData copies this value to AppConfig::production_app_id, from where it reaches the cached
    // XML file and the query that Init builds.
    type.Field("production_app_id", &AppConfigInfo::production_app_id);
    type.Field("app_id", &AppConfigInfo::app_id);
    type.Field("app_version", &AppConfigInfo::app_version);
    type.Field("platform", &AppConfigInfo::platform);
    // For the embedded copy, LoadFallback overwrites what was read here with "XX".
    type.Field("country", &AppConfigInfo::country);
}

// Describes one element of the "ad" list of a location. The ids, the fill rate and the priority
// are whole numbers, so a fraction does not fit these members.
void AppConfigAd::Describe(engine::Type<AppConfigAd>& type) {
    type.Field("campaign_id", &AppConfigAd::campaign_id);
    type.Field("ad_id", &AppConfigAd::ad_id);
    type.Field("ad_network_id", &AppConfigAd::ad_network_id);
    type.Field("fill_rate", &AppConfigAd::fill_rate);
    type.Field("priority", &AppConfigAd::priority);
    type.Field("enabled", &AppConfigAd::enabled);
    // "key" and "key_no_comp" are bound separately; nothing here fills one from the other when it
    // is missing.
    type.Field("key", &AppConfigAd::key);
    type.Field("key_no_comp", &AppConfigAd::key_no_comp);
    type.Field("type", &AppConfigAd::type);
}

// Describes one element of the top-level "ads" list.
void AppConfigLocation::Describe(engine::Type<AppConfigLocation>& type) {
    using Self = AppConfigLocation;
    type.Field("keyword", &Self::keyword);
    type.Field("location_id", &Self::location_id);
    // The key is singular but the member is a vector, so the JSON holds a list here even for a
    // single ad.
    type.Field("ad", &Self::ad);
}

// Describes the object under "settings" inside one ad network. It shares that key with the
// top-level settings section but has a different type, so the two sets of fields must not be
// mixed.
void AppConfigAdNetworkSettings::Describe(engine::Type<AppConfigAdNetworkSettings>& type) {
    using Self = AppConfigAdNetworkSettings;
    type.Field("enabled", &Self::enabled);
    type.Field("key1", &Self::key1);
    type.Field("key2", &Self::key2);
    type.Field("key3", &Self::key3);
    type.Field("key1_no_comp", &Self::key1_no_comp);
    type.Field("key2_no_comp", &Self::key2_no_comp);
    type.Field("key3_no_comp", &Self::key3_no_comp);
    // A number, unlike the neighbouring switches, which are true or false.
    type.Field("test_mode", &Self::test_mode);
    type.Field("allow_no_comp", &Self::allow_no_comp);
    // This limit and the five after it default to -1 rather than 0, so a reader can tell a limit
    // that was not given from one sent as 0.
    type.Field("max_interstitial_attempts", &Self::max_interstitial_attempts);
    type.Field("max_interstitial_video_attempts", &Self::max_interstitial_video_attempts);
    type.Field("max_rewarded_video_attempts", &Self::max_rewarded_video_attempts);
    type.Field("max_panel_attempts", &Self::max_panel_attempts);
    type.Field("max_banner_attempts", &Self::max_banner_attempts);
    type.Field("max_in_game_attempts", &Self::max_in_game_attempts);
}

// Describes one element of the top-level "ad_networks" list; the nested settings object is read
// through AppConfigAdNetworkSettings::Describe.
void AppConfigAdNetwork::Describe(engine::Type<AppConfigAdNetwork>& type) {
    using Self = AppConfigAdNetwork;
    type.Field("ad_network_id", &Self::ad_network_id);
    type.Field("keyword", &Self::keyword);
    type.Field("title", &Self::title);
    type.Field("settings", &Self::settings);
}

// Describes one element of "ad_priorities" in the settings section.
void AppConfigAdPriorities::Describe(engine::Type<AppConfigAdPriorities>& type) {
    using Self = AppConfigAdPriorities;
    type.Field("type", &Self::type);
    type.Field("campaign_id", &Self::campaign_id);
    type.Field("campaign_title", &Self::campaign_title);
    type.Field("campaign_priority", &Self::campaign_priority);
    // A plain list of whole numbers, whereas the top-level section with the same key is a list of
    // objects.
    type.Field("ad_networks", &Self::ad_networks);
}

// Describes one element of the "variants" list of a test.
void AppConfigABTestVariant::Describe(engine::Type<AppConfigABTestVariant>& type) {
    using Self = AppConfigABTestVariant;
    type.Field("variant_id", &Self::variant_id);
    // The member is a single string, so structured parameters have to arrive as text inside a JSON
    // string, not as a nested object.
    type.Field("parameters", &Self::parameters);
}

// Describes one element of the "tests" list.
void AppConfigABTest::Describe(engine::Type<AppConfigABTest>& type) {
    type.Field("test_id", &AppConfigABTest::test_id);
    // Read as a double, so a fractional share such as 12.5 is kept.
    type.Field("percentage", &AppConfigABTest::percentage);
    type.Field("enabled_countries", &AppConfigABTest::enabled_countries);
    type.Field("variants", &AppConfigABTest::variants);
}

// The "ab_tests" value is an object around the list of tests, not the list itself.
void AppConfigABTests::Describe(engine::Type<AppConfigABTests>& type) {
    // The same key also exists in each test; the two are bound to separate members, and neither is
    // copied to the other here.
    type.Field("enabled_countries", &AppConfigABTests::enabled_countries);
    type.Field("tests", &AppConfigABTests::tests);
}

// Describes one row of rates for one country, with one number per kind of ad.
void AppConfigAdImpressionRate::Describe(engine::Type<AppConfigAdImpressionRate>& type) {
    using Self = AppConfigAdImpressionRate;
    type.Field("country", &Self::country);
    type.Field("interstitial", &Self::interstitial);
    type.Field("interstitial_video", &Self::interstitial_video);
    // The only key in these bindings that differs from its member: static is a reserved word in
    // C++, so the member is called static_image while the JSON keeps "static".
    type.Field("static", &Self::static_image);
    type.Field("video", &Self::video);
    type.Field("banner", &Self::banner);
    type.Field("more_apps", &Self::more_apps);
    type.Field("panel", &Self::panel);
    type.Field("playable", &Self::playable);
}

// Describes one element of "ad_rates_by_ad_network", pairing a service id with its rows by
// country.
void AppConfigSettingsAdImpressionRateByNetwork::Describe(
    engine::Type<AppConfigSettingsAdImpressionRateByNetwork>& type) {
    using Self = AppConfigSettingsAdImpressionRateByNetwork;
    type.Field("ad_service_id", &Self::ad_service_id);
    type.Field("rates_by_country", &Self::rates_by_country);
}

// Describes the "settings" section. Apart from the first three entries, which lead to nested
// structs, it is one flat object of numbers, switches and strings. The keys have to be kept letter
// for letter, including their irregular spellings, because a key that does not match simply leaves
// its member unfilled.
void AppConfigSettings::Describe(engine::Type<AppConfigSettings>& type) {
    using Self = AppConfigSettings;
    type.Field("ad_priorities", &Self::ad_priorities);
    // InitData has moved this section into AppConfig::settings before it calls
    // ABTesting::AssignTest.
    type.Field("ab_tests", &Self::ab_tests);
    type.Field("ad_rates_by_ad_network", &Self::ad_rates_by_ad_network);
    type.Field("adjust_app_token", &Self::adjust_app_token);
    type.Field("zent_ads_debug_enabled", &Self::zent_ads_debug_enabled);
    // The timeouts are whole numbers, and neither the key nor the member states a unit.
    type.Field("zent_ads_cache_idle_timeout", &Self::zent_ads_cache_idle_timeout);
    type.Field("zent_ads_cache_failed_timeout", &Self::zent_ads_cache_failed_timeout);
    type.Field("zent_ads_cache_handle_timeout", &Self::zent_ads_cache_handle_timeout);
    type.Field("zent_ads_connection_timeout", &Self::zent_ads_connection_timeout);
    type.Field("zent_ads_vast_url", &Self::zent_ads_vast_url);
    type.Field("zent_ads_cache_static_limit", &Self::zent_ads_cache_static_limit);
    type.Field("zent_ads_cache_video_limit", &Self::zent_ads_cache_video_limit);
    type.Field("zent_ads_cache_panel_limit", &Self::zent_ads_cache_panel_limit);
    type.Field("zent_ads_auto_cache_static_enabled", &Self::zent_ads_auto_cache_static_enabled);
    type.Field("zent_ads_auto_cache_video_enabled", &Self::zent_ads_auto_cache_video_enabled);
    type.Field("zent_ads_auto_cache_panel_enabled", &Self::zent_ads_auto_cache_panel_enabled);
    type.Field("zent_ads_install_tracking_url", &Self::zent_ads_install_tracking_url);
    type.Field("zent_ads_closable_video_enabled", &Self::zent_ads_closable_video_enabled);
    type.Field("zent_ads_video_interstitial_duration", &Self::zent_ads_video_interstitial_duration);
    type.Field("zent_ads_capping_campaign_capping_enabled", &Self::zent_ads_capping_campaign_capping_enabled);
    type.Field("zent_ads_capping_creative_capping_enabled", &Self::zent_ads_capping_creative_capping_enabled);
    type.Field("zent_ads_capping_game_capping_enabled", &Self::zent_ads_capping_game_capping_enabled);
    // This key lacks the "capping_" that follows "zent_ads_" in its neighbours; regularising it
    // would break the match with the JSON.
    type.Field("zent_ads_campaigns_in_a_row_capping_enabled", &Self::zent_ads_campaigns_in_a_row_capping_enabled);
    type.Field("zent_ads_capping_creative_in_a_row_capping_enabled",
               &Self::zent_ads_capping_creative_in_a_row_capping_enabled);
    type.Field("zent_ads_capping_game_in_a_row_capping_enabled", &Self::zent_ads_capping_game_in_a_row_capping_enabled);
    type.Field("zent_ads_capping_max_campaigns_per_session_capping_enabled",
               &Self::zent_ads_capping_max_campaigns_per_session_capping_enabled);
    type.Field("zent_ads_capping_max_creatives_per_session_capping_enabled",
               &Self::zent_ads_capping_max_creatives_per_session_capping_enabled);
    type.Field("zent_ads_capping_max_game_per_session_capping_enabled",
               &Self::zent_ads_capping_max_game_per_session_capping_enabled);
    // Switches, in spite of names that could suggest lists of ad types.
    type.Field("zent_ads_capping_campaigns_capped_by_ad_type", &Self::zent_ads_capping_campaigns_capped_by_ad_type);
    type.Field("zent_ads_capping_creatives_capped_by_ad_type", &Self::zent_ads_capping_creatives_capped_by_ad_type);
    type.Field("zent_ads_capping_games_by_ad_type", &Self::zent_ads_capping_games_by_ad_type);
    type.Field("zent_ads_capping_limit_campaigns_in_a_row", &Self::zent_ads_capping_limit_campaigns_in_a_row);
    type.Field("zent_ads_capping_limit_creatives_in_a_row", &Self::zent_ads_capping_limit_creatives_in_a_row);
    // Spelled "in_row", whereas the two limits above it have "in_a_row".
    type.Field("zent_ads_capping_limit_games_in_row", &Self::zent_ads_capping_limit_games_in_row);
    type.Field("zent_ads_capping_by_campaign_limit", &Self::zent_ads_capping_by_campaign_limit);
    type.Field("zent_ads_capping_by_creative_limit", &Self::zent_ads_capping_by_creative_limit);
    type.Field("zent_ads_capping_by_game_limit", &Self::zent_ads_capping_by_game_limit);
    type.Field("zent_ads_shared_data_suite_name", &Self::zent_ads_shared_data_suite_name);
    type.Field("zent_ads_singular_enabled", &Self::zent_ads_singular_enabled);
    type.Field("zent_ads_queue_enabled", &Self::zent_ads_queue_enabled);
    type.Field("zent_ads_queue_limit", &Self::zent_ads_queue_limit);
    type.Field("ads_enabled", &Self::ads_enabled);
    type.Field("ad_tracker_enabled", &Self::ad_tracker_enabled);
    type.Field("ad_tracker_link", &Self::ad_tracker_link);
    type.Field("branch_lock_with_video_ad_timeout", &Self::branch_lock_with_video_ad_timeout);
    type.Field("branch_tracker_enabled", &Self::branch_tracker_enabled);
    type.Field("branch_video_ad_count", &Self::branch_video_ad_count);
    type.Field("disable_external_ads", &Self::disable_external_ads);
    type.Field("first_ad_delay", &Self::first_ad_delay);
    type.Field("first_banner_delay", &Self::first_banner_delay);
    type.Field("forced_video_ad_interval", &Self::forced_video_ad_interval);
    // The four gift box entries are strings, so they are passed on here as raw text.
    type.Field("gift_box_item_frequent", &Self::gift_box_item_frequent);
    type.Field("gift_box_item_infrequent", &Self::gift_box_item_infrequent);
    type.Field("gift_box_item_special", &Self::gift_box_item_special);
    type.Field("gift_box_item_very_rare", &Self::gift_box_item_very_rare);
    type.Field("kidoz_app_token", &Self::kidoz_app_token);
    type.Field("kidoz_enabled", &Self::kidoz_enabled);
    // A whole number, although the token that goes with it is a string.
    type.Field("kidoz_publisher_id", &Self::kidoz_publisher_id);
    type.Field("more_apps_enabled", &Self::more_apps_enabled);
    type.Field("next_ad_delay", &Self::next_ad_delay);
    type.Field("next_banner_delay", &Self::next_banner_delay);
    type.Field("ownership", &Self::ownership);
    type.Field("players_tracker_enabled", &Self::players_tracker_enabled);
    type.Field("privacy_policy_link", &Self::privacy_policy_link);
    type.Field("promo_tracker_enabled", &Self::promo_tracker_enabled);
    type.Field("rate_dialog_interval", &Self::rate_dialog_interval);
    type.Field("rewarded_video_reward", &Self::rewarded_video_reward);
    type.Field("show_privacy_policy", &Self::show_privacy_policy);
    // A number, unlike "show_privacy_policy" just before it, which is a switch.
    type.Field("show_rate_us", &Self::show_rate_us);
    type.Field("stats_tracker_enabled", &Self::stats_tracker_enabled);
    // Text, not a number, so a range or a list can be sent here as well.
    type.Field("target_age", &Self::target_age);
    type.Field("target_gender", &Self::target_gender);
    type.Field("tracker_enabled", &Self::tracker_enabled);
    type.Field("tracker_link", &Self::tracker_link);
    type.Field("unlock_all_video_ad_count", &Self::unlock_all_video_ad_count);
    type.Field("app_key", &Self::app_key);
    type.Field("flurry_app_key", &Self::flurry_app_key);
    type.Field("flurry_id", &Self::flurry_id);
    type.Field("ga_id", &Self::ga_id);
    // The default is 1.0, so leaving this key out is not the same as sending 0.
    type.Field("ga_track_amount", &Self::ga_track_amount);
    type.Field("global_ga_id", &Self::global_ga_id);
    type.Field("push_notifications", &Self::push_notifications);
    type.Field("override_privacy_comp", &Self::override_privacy_comp);
    type.Field("override_data_settings", &Self::override_data_settings);
    type.Field("override_age_settings", &Self::override_age_settings);
    // InitData logs this switch and the next one after each successful load, which shows in the
    // log what the accepted text asked for.
    type.Field("rewarded_ads_enabled", &Self::rewarded_ads_enabled);
    type.Field("interstitial_ads_enabled", &Self::interstitial_ads_enabled);
    type.Field("ad_requests_tracker_enabled", &Self::ad_requests_tracker_enabled);
    type.Field("singular_api_key", &Self::singular_api_key);
    type.Field("singular_api_secret", &Self::singular_api_secret);
    type.Field("soomla_app_key", &Self::soomla_app_key);
    // The spelling with one p is part of the key.
    type.Field("super_awesome_skipable_ads", &Self::super_awesome_skipable_ads);
    type.Field("fb_app_id", &Self::fb_app_id);
    type.Field("fb_client_token", &Self::fb_client_token);
    type.Field("app_version_live", &Self::app_version_live);
    type.Field("update_image_live", &Self::update_image_live);
    // Read as a float, so parts of a unit are possible; the default is 10.
    type.Field("ad_reward_time", &Self::ad_reward_time);
    type.Field("sk_ad_network_controller_type", &Self::sk_ad_network_controller_type);
    type.Field("sk_ad_network_controller_measurement_period", &Self::sk_ad_network_controller_measurement_period);
    // The default of 5 applies until a configuration sets another value, and again after
    // AppConfig::Forget.
    type.Field("unscaled_delta_time_cap", &Self::unscaled_delta_time_cap);
    type.Field("iron_source_analytics_app_key", &Self::iron_source_analytics_app_key);
    type.Field("mintegral_api_key", &Self::mintegral_api_key);
    type.Field("mintegral_interstitial_placement_id", &Self::mintegral_interstitial_placement_id);
    type.Field("mintegral_rewarded_placement_id", &Self::mintegral_rewarded_placement_id);
    type.Field("zent_beacon_config_endpoint", &Self::zent_beacon_config_endpoint);
    type.Field("ga_disabled", &Self::ga_disabled);
    // One string rather than a JSON list, as is the entry after it; splitting it is left to the
    // reader of the setting.
    type.Field("ga_disabled_countries", &Self::ga_disabled_countries);
    type.Field("ump_enabled_countries", &Self::ump_enabled_countries);
    type.Field("sfbx_app_key", &Self::sfbx_app_key);
    type.Field("allow_webview_navigation", &Self::allow_webview_navigation);
}

// The root of the document. InitData names this type when it parses, so a new top-level section
// starts with a line here and also needs a move into AppConfig there.
void AppConfigData::Describe(engine::Type<AppConfigData>& type) {
    // The one section that InitData insists on: without it the text is refused, while the other
    // three may be absent and stay at their defaults.
    type.Field("info", &AppConfigData::info);
    type.Field("ads", &AppConfigData::ads);
    type.Field("settings", &AppConfigData::settings);
    type.Field("ad_networks", &AppConfigData::ad_networks);
}

}  // namespace rozized
