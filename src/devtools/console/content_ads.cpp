/*
 * Drives the console's ad list and its ad statistics. ContentAds polls until the configuration is
 * loaded and ad services are enabled, then creates one row per ad and stops polling. Enabled rows
 * register in one shared list, so switching a network on or off from one row also updates the
 * other rows of that network. ContentStats copies the timers and counters of AdServices into
 * labels on each update and can shorten those timers for testing.
 */
#include "devtools/console/content_ads.h"

#include "ads/services/ad_records.h"
#include "ads/services/ad_service.h"
#include "ads/services/ad_services.h"
#include "devtools/console/console.h"
#include "devtools/console/debug_console.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/widgets/scroll_view.h"
#include "services/config/app_config.h"
#include "services/privacy/privacy_settings.h"

namespace rozized {
namespace {

const engine::Color kWhite{1, 1, 1, 1}, kYellow{1, 235 / 255.0f, 4 / 255.0f, 1}, kGreen{0, 1, 0, 1}, kRed{1, 0, 0, 1};
/// The no-fill service stands in when no network has an ad; it has no row.
constexpr int kNoFillServiceId = 28;

// Built on first use and, through no_destroy, not destroyed at exit, so a row disabled during
// shutdown can still remove itself from a living list.
std::vector<engine::Ref<AdServiceData>>& Rows() {
    [[clang::no_destroy]] static std::vector<engine::Ref<AdServiceData>> rows;
    return rows;
}

/// Up to two decimals, without trailing zeros: "0.##".
std::string Short(double value) {
    // Two fixed decimals guarantee a point, which keeps the stripping from eating into whole
    // numbers: 10 goes "10.00", "10.", "10", and 12.5 goes "12.50", "12.5".
    std::string text = fmt::format("{:.2f}", value);
    while (text.ends_with('0')) text.pop_back();
    if (text.ends_with('.')) text.pop_back();
    return text;
}

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

// Moves just the horizontal position and keeps the vertical one, so reopening a tab does not lose
// the reader's place.
void ScrollToLeft(engine::ScrollView* view) {
    if (view) view->SetNormalizedPosition({0, view->NormalizedPosition().y});
}

}  // namespace

ENGINE_REGISTER(AdServiceData);
ENGINE_REGISTER(ContentAds);
ENGINE_REGISTER(ContentStats);

void AdServiceData::Describe(engine::Type<AdServiceData>& type) {
    type.Field("title_text", &AdServiceData::title_text).Required();
    // The button parts are optional and checked at each use; title_text is required and written
    // without a check.
    type.Field("ad_state_button_image", &AdServiceData::ad_state_button_image);
    type.Field("ad_state_button_text", &AdServiceData::ad_state_button_text);
    type.Field("disable_button_text", &AdServiceData::disable_button_text);
    type.Field("disable_button_image", &AdServiceData::disable_button_image);
    type.Method("ShowAd", &AdServiceData::ShowAd);
    type.Method("TogleAdService", &AdServiceData::TogleAdService);
}

std::string AdServiceData::TextFor(const AdData& ad) {
    // A negative maximum means no limit. The count left is then a meaningless 0, so the code below
    // tests unlimited before it looks at left.
    const bool unlimited = ad.max_attempts < 0;
    // A negative attempt counts as none used: with a maximum of 3, attempt -1 leaves 3 and attempt
    // 2 leaves 1.
    const int left = unlimited ? 0 : ad.attempt < 0 ? ad.max_attempts : ad.max_attempts - ad.attempt;
    // Just an empty ad waits for a load, so the other states show "0.00s". An empty ad with loads
    // left shows its timeout, 7.5 as "7.5s", and one without shows "next session".
    const std::string next = ad.state != AdData::STATE_EMPTY ? "0.00s"
                             : unlimited || left >= 1        ? Short(ad.preload_timeout) + "s"
                                                             : "next session";
    // An ad may have no service; its row then has an empty title.
    const std::string title = ad.ad_service ? ad.ad_service->title : "";
    return fmt::format("{}, type: {}, max load attempts: {}, loads left: {}, next load: {}.", title, ad.type,
                       unlimited ? "unlimited" : std::to_string(ad.max_attempts),
                       unlimited ? "unlimited" : std::to_string(left), next);
}

// Just enabled rows are in the list. UpdateOtherButtons works through it, so a disabled row misses
// changes made in the meantime.
void AdServiceData::OnEnable() { Rows().emplace_back(this); }

void AdServiceData::OnDisable() { std::erase(Rows(), engine::Ref<AdServiceData>(this)); }

void AdServiceData::Init(std::shared_ptr<AdData> ad) {
    // The ad must not be null, since UpdateText reads it at once; MakeRows filters out null
    // entries.
    ad_data = std::move(ad);
    UpdateText();
    // Takes the same path as the toggle so that the button shows the network's state from the
    // start. The new row is reached just if OnEnable has already listed it.
    if (ad_data->ad_service) UpdateOtherButtons(ad_data->ad_service->state == AdService::STATE_ENABLED);
}

void AdServiceData::OnUpdate() {
    // The row can be updated before Init has given it an ad.
    if (!ad_data) return;
    UpdateText();
    UpdateAdStateButton();
}

void AdServiceData::UpdateText() { title_text->SetText(TextFor(*ad_data)); }

void AdServiceData::UpdateAdStateButton() {
    // Text and colour change together, so a row that lacks either part shows no state.
    if (!ad_state_button_text || !ad_state_button_image) return;
    switch (ad_data->state) {
        case AdData::STATE_EMPTY:
            ad_state_button_text->SetText("Empty");
            ad_state_button_image->SetColor(kWhite);
            break;
        case AdData::STATE_LOADING:
            ad_state_button_text->SetText("Loading");
            ad_state_button_image->SetColor(kYellow);
            break;
        case AdData::STATE_LOADED:
            ad_state_button_text->SetText("Loaded");
            ad_state_button_image->SetColor(kGreen);
            break;
        // Any other state leaves the last text and colour standing.
        default: break;
    }
}

void AdServiceData::UpdateOtherButtons(bool enabled) {
    AdService* network = ad_data ? ad_data->ad_service : nullptr;
    if (!network) return;
    // The state belongs to the network, not to the row's ad, so one click affects each ad that the
    // network serves.
    network->state = enabled ? AdService::STATE_ENABLED : AdService::STATE_DISABLED;
    for (const auto& row : Rows()) {
        // Passes over rows that are gone, not yet initialised or without a network.
        if (!row || !row->ad_data || !row->ad_data->ad_service) continue;
        // Rows are matched by service id rather than by pointer, and the clicked row, if listed,
        // is updated by the same loop.
        if (row->ad_data->ad_service->service_id != network->service_id) continue;
        if (row->disable_button_text) row->disable_button_text->SetText(enabled ? "Disable" : "Enable");
        if (row->disable_button_image) row->disable_button_image->SetColor(enabled ? kWhite : kRed);
    }
}

void AdServiceData::TogleAdService() {
    // Just STATE_DISABLED leads to enabling; from any other state the click disables the network.
    if (ad_data && ad_data->ad_service) UpdateOtherButtons(ad_data->ad_service->state == AdService::STATE_DISABLED);
}

void AdServiceData::ShowAd() {
    AdService* network = ad_data ? ad_data->ad_service : nullptr;
    // The order matters: the network is asked to show the ad just once it is known to be loaded,
    // and if it refuses, the active service and location stay as they were.
    if (!network || ad_data->state != AdData::STATE_LOADED || !network->ShowAd(ad_data)) return;
    AdServices::active_service = network;
    network->location_showing = ad_data->Location();
}

void ContentAds::Describe(engine::Type<ContentAds>& type) {
    type.Field("adServiceDataPrefab", &ContentAds::adServiceDataPrefab);
    type.Field("statusLabelPrefab", &ContentAds::statusLabelPrefab).Required();
    type.Field("scroll_panel", &ContentAds::scroll_panel).Required();
    type.Field("scroll_rect", &ContentAds::scroll_rect);
    type.Field("lastAdInfoText", &ContentAds::lastAdInfoText);
    type.Field("consentAgeInfo", &ContentAds::consentAgeInfo);
    type.Method("EnableAds", &ContentAds::EnableAds);
}

// Keeps the privacy text current when a setting changes after the rows are made.
void ContentAds::OnCreate() { PrivacySettings::OnChanged.Add(this, &ContentAds::ShowPrivacy); }

// Serves as the status line while waiting, and OnUpdate does nothing until it exists.
void ContentAds::OnStart() { loadingAppConfigText = &statusLabelPrefab.Instantiate({.parent = scroll_panel}); }

void ContentAds::OnEnable() { ScrollToLeft(scroll_rect); }

void ContentAds::OnUpdate() {
    if (!waitingForAppConfig || !loadingAppConfigText) return;
    switch (AppConfig::GetState()) {
        case AppConfig::State::Loading: loadingAppConfigText->SetText("Loading AppConfig..."); break;
        // Waiting goes on after a failure, so a later successful load still fills the tab.
        case AppConfig::State::Failed: loadingAppConfigText->SetText("Failed to load AppConfig."); break;
        case AppConfig::State::Loaded:
            // A loaded configuration is not enough: the rows come from AdServices::unique_ads, so
            // they wait until ad services are enabled as well.
            if (AdServices::state == AdServices::STATE_ENABLED) {
                engine::Destroy(loadingAppConfigText->GetEntity());
                UpdateInfo();
                MakeRows();
                // Ends the polling, so the rows are made once. Without it the next update would
                // use the destroyed label or add the rows again.
                waitingForAppConfig = false;
            } else {
                loadingAppConfigText->SetText(AdServices::state == AdServices::STATE_DISABLED
                                                  ? "Ad services are disabled."
                                                  : "Loading ad services");
            }
            break;
        default: break;
    }
}

void ContentAds::MakeRows() {
    // Without the row prefab the tab still shows its privacy text, but no ads.
    if (!adServiceDataPrefab) return;
    for (const std::shared_ptr<AdData>& ad : AdServices::unique_ads) {
        // An ad without a service passes this test and gets a row; just null entries and those of
        // the no-fill service are left out.
        if (!ad || (ad->ad_service && ad->ad_service->service_id == kNoFillServiceId)) continue;
        adServiceDataPrefab.Instantiate({.parent = scroll_panel}).Init(ad);
    }
}

void ContentAds::UpdateInfo() {
    const DebugConsole* console = DebugConsole::Instance();
    // Goes through the console to the tab registered there rather than using this object, and does
    // nothing if either is absent.
    if (ContentAds* tab = console ? console->GetConsole().Ads() : nullptr) tab->ShowPrivacy();
}

// Reached both from the change event and from UpdateInfo, so the text is right even if no setting
// changes after start-up.
void ContentAds::ShowPrivacy() {
    if (!consentAgeInfo) return;
    consentAgeInfo->SetText(fmt::format("Age over kids protection limit: {}\nConsent to collect data: {}",
                                        TrueFalse(PrivacySettings::age_over_kids_protection_limit()),
                                        TrueFalse(PrivacySettings::consent_to_collect_data())));
}

// Does not enable ads directly but sends the services back to loading their configuration.
void ContentAds::EnableAds() { AdServices::SetState(AdServices::STATE_LOADING_CONFIG); }

void ContentAds::UpdateLastAdInfo(const std::string& text) {
    if (lastAdInfoText) lastAdInfoText->SetText(text);
}

void ContentStats::Describe(engine::Type<ContentStats>& type) {
    type.Field("text_forced_ads_timeout", &ContentStats::text_forced_ads_timeout).Required();
    type.Field("text_forced_ads_branch_end_timeout", &ContentStats::text_forced_ads_branch_end_timeout).Required();
    type.Field("text_interstitial_show_counter", &ContentStats::text_interstitial_show_counter).Required();
    type.Field("text_interstitial_video_show_counter", &ContentStats::text_interstitial_video_show_counter).Required();
    type.Field("text_rewarded_show_counter", &ContentStats::text_rewarded_show_counter).Required();
    type.Field("text_total_ads_shown_counter", &ContentStats::text_total_ads_shown_counter).Required();
    type.Field("shortened_timers_text", &ContentStats::shortened_timers_text);
    type.Field("scroll_rect", &ContentStats::scroll_rect);
    type.Method("SetInterstitialTimer", &ContentStats::SetInterstitialTimer);
}

// These texts stay until OnUpdate first gets past its state check.
void ContentStats::OnStart() {
    constexpr const char* kNotReady = "AdServices Not Initialized";
    text_forced_ads_timeout->SetText(fmt::format("Forced Ads Timeout: {}", kNotReady));
    text_forced_ads_branch_end_timeout->SetText(fmt::format("Forced Ads Branch End Timeout: {}", kNotReady));
    text_interstitial_show_counter->SetText(fmt::format("Interstitials Shown: {}", kNotReady));
    text_interstitial_video_show_counter->SetText(fmt::format("Interstitial Videos Shown: {}", kNotReady));
    text_rewarded_show_counter->SetText(fmt::format("Rewarded Videos Shown: {}", kNotReady));
    text_total_ads_shown_counter->SetText(fmt::format("Total Ads Shown: {}", kNotReady));
}

void ContentStats::OnEnable() { ScrollToLeft(scroll_rect); }

void ContentStats::OnUpdate() {
    // Outside this state the labels keep their last text, so figures already shown are not
    // replaced by the placeholders.
    if (AppConfig::GetState() != AppConfig::State::Loaded || AdServices::state != AdServices::STATE_ENABLED) return;
    // ".##": at most two decimals and no zero before the point.
    const auto timer = [](double seconds) {
        const std::string text = Short(seconds);
        // 0.5 shows as ".5" and 12 as "12", while zero and below read "Ready To Show". A remainder
        // of 0.004 rounds to "0", which has no "0." to cut and stays as it is.
        return seconds <= 0 ? std::string("Ready To Show") : text.starts_with("0.") ? text.substr(1) : text;
    };
    text_forced_ads_timeout->SetText("Forced Ads Timeout: " + timer(AdServices::forced_ads_timeout));
    text_forced_ads_branch_end_timeout->SetText("Forced Ads Branch End Timeout: " +
                                                timer(AdServices::forced_location_branch_end_timeout));
    text_interstitial_show_counter->SetText(fmt::format("Interstitials Shown: {}", AdServices::interstitials_shown));
    text_interstitial_video_show_counter->SetText(
        fmt::format("Interstitial Videos Shown: {}", AdServices::interstitial_videos_shown));
    text_rewarded_show_counter->SetText(fmt::format("Rewarded Videos Shown: {}", AdServices::rewarded_videos_shown));
    text_total_ads_shown_counter->SetText(fmt::format("Total Ads Shown: {}", AdServices::total_shown));
}

void ContentStats::SetInterstitialTimer() {
    // Flipped first, so the branches below act on the new mode, and the button text names what the
    // next click will do.
    shortened_timers = !shortened_timers;
    if (shortened_timers) {
        if (shortened_timers_text) shortened_timers_text->SetText("Restore Timers");
        // Both the delays and the current timeouts are set: changing just the delays would leave a
        // long timeout in place.
        AdServices::next_ad_delay = 1;
        AdServices::forced_location_delay = 1;
        AdServices::forced_ads_timeout = 5;
        AdServices::forced_location_branch_end_timeout = 5;
        AdServices::SetupTestAds();
    } else {
        if (shortened_timers_text) shortened_timers_text->SetText("Shorten Timers");
        // The former values are not kept here; going back to loading the configuration is the one
        // step taken to restore them.
        AdServices::SetState(AdServices::STATE_LOADING_CONFIG);
    }
}

}  // namespace rozized
