/*
 * Drives a console tab that inspects and steers the ZentAds library. On creation it asks for the
 * target campaign, then the filters, then sets the switches from AppConfig. Each update copies the
 * ad manager's initialized flag; when that turns true, the tab collects the library's ads, and
 * from then on it repaints the show-cached buttons from their cached flags. Button and switch
 * handlers pass straight to ZentAds, while the filter and campaign handlers check the input, show
 * a message and read the list back.
 */
#include "ads/zentads/content_zent_ads.h"

#include <algorithm>
#include <cctype>

#include "ads/services/ad_records.h"
#include "ads/services/ad_service.h"
#include "ads/services/ad_services.h"
#include "ads/zentads/zent_ads.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/widgets/ui_button.h"
#include "platform/ui/widgets/ui_input_field.h"
#include "services/config/app_config.h"

namespace rozized {
namespace {

constexpr int kZentAdsServiceId = 17;

// Both may be missing: the button images aren't required fields, and a type without ads has no
// colour. Either way nothing is painted.
void Paint(engine::UiImage* image, const std::optional<engine::Color>& color) {
    if (image && color) image->SetColor(*color);
}

}  // namespace

ENGINE_REGISTER(ContentZentAds);

void ContentZentAds::Describe(engine::Type<ContentZentAds>& type) {
    using Self = ContentZentAds;
    type.Field("campaign_capping_toggle", &Self::campaign_capping_toggle).Required();
    type.Field("creative_capping_toggle", &Self::creative_capping_toggle).Required();
    type.Field("game_capping_toggle", &Self::game_capping_toggle).Required();
    type.Field("input_ad_filter", &Self::input_ad_filter).Required();
    type.Field("input_target_campaign", &Self::input_target_campaign).Required();
    type.Field("ad_filters_list_text", &Self::ad_filters_list_text).Required();
    type.Field("target_campaign_text", &Self::target_campaign_text).Required();
    type.Field("action_message", &Self::action_message).Required();
    type.Field("cached_interstitial_button_image", &Self::cached_interstitial_button_image);
    type.Field("cached_interstitial_video_button_image", &Self::cached_interstitial_video_button_image);
    type.Field("cached_rewarded_video_button_image", &Self::cached_rewarded_video_button_image);
    type.Field("cached_playable_button_image", &Self::cached_playable_button_image);
    type.Method("OnToggleCampaignCapping", &Self::OnToggleCampaignCapping);
    type.Method("OnToggleCreativeCapping", &Self::OnToggleCreativeCapping);
    type.Method("OnToggleGameCapping", &Self::OnToggleGameCapping);
    type.Method("OnClickCachedInterstitialButton", &Self::OnClickCachedInterstitialButton);
    type.Method("OnClickCachedInterstitialVideoButton", &Self::OnClickCachedInterstitialVideoButton);
    type.Method("OnClickCachedRewardedVideoButton", &Self::OnClickCachedRewardedVideoButton);
    type.Method("OnClickCachedPlayableButton", &Self::OnClickCachedPlayableButton);
    type.Method("OnAddFilter", &Self::OnAddFilter);
    type.Method("OnRemoveFilter", &Self::OnRemoveFilter);
    type.Method("OnSetTargetCampaign", &Self::OnSetTargetCampaign);
    type.Method("OnClearTargetCampaign", &Self::OnClearTargetCampaign);
}

ContentZentAds::ButtonColors ContentZentAds::CachedButtonColors(const std::vector<std::shared_ptr<AdData>>& ads) {
    ButtonColors colors;
    for (const std::shared_ptr<AdData>& ad : ads) {
        if (!ad) continue;
        // Drives red and blue while green stays 1: a cached ad gives 0, 1, 0 and an uncached one
        // 1, 1, 1.
        const float c = ad->is_ad_cached ? 0.0f : 1.0f;
        const engine::Color color{c, 1, c, 1};
        // Both video types colour both video buttons, so the last video ad in the list decides for
        // the two. A cached TYPE_VIDEO followed by an uncached TYPE_INTERSTITIAL_VIDEO leaves both
        // white.
        if (ad->type == AdData::TYPE_INTERSTITIAL_VIDEO || ad->type == AdData::TYPE_VIDEO) {
            colors.interstitial_video = color;
            colors.rewarded_video = color;
        } else if (ad->type == AdData::TYPE_INTERSTITIAL) {
            colors.interstitial = color;
        } else if (ad->type == AdData::TYPE_PLAYABLE) {
            colors.playable = color;
        }
    }
    return colors;
}

bool ContentZentAds::IsUsableInput(const std::string& text) {
    // The unsigned char matters: isspace is undefined for negative values, which bytes of
    // non-ASCII text can be where char is signed. Empty text fails because any_of finds nothing in
    // an empty range.
    return std::ranges::any_of(text, [](unsigned char c) { return !std::isspace(c); });
}

// Every line ends with a break, the last one too: "a" and "b" give "a\nb\n", and an empty list
// gives an empty text.
std::string ContentZentAds::Lines(const std::vector<std::string>& texts) {
    std::string text;
    for (const std::string& line : texts) text += line + "\n";
    return text;
}

void ContentZentAds::OnCreate() {
    ads.clear();
    // The answers may arrive long after this call, when the tab may be gone, so the callbacks hold
    // a reference and test it instead of using this.
    const engine::Ref<ContentZentAds> self(this);
    // Both answers wait for the library to start; the switches follow the configuration only after them.
    RefreshTargetCampaign([self] {
        if (!self) return;
        // Nested so that the steps run in order. By the time the outer answer arrives ZentAds is
        // initialized, so the filters are then fetched without another wait.
        self->RefreshFilters([self] {
            if (!self) return;
            const AppConfigSettings& settings = AppConfig::settings;
            self->campaign_capping_toggle->SetOn(settings.zent_ads_capping_campaign_capping_enabled);
            self->creative_capping_toggle->SetOn(settings.zent_ads_capping_creative_capping_enabled);
            self->game_capping_toggle->SetOn(settings.zent_ads_capping_game_capping_enabled);
        });
    });
}

// Reacts only to a change. For the updates false, true, true the list of ads is built once, on the
// second.
void ContentZentAds::set_ad_services_initialized(bool value) {
    if (value != _ad_services_initialized) OnInitializedChanged(value);
    _ad_services_initialized = value;
}

// Turning false keeps the old list; OnUpdate then stops painting and the buttons hold their last
// colours. The list is a snapshot, so an ad that joins unique_ads later is picked up only when the
// flag next turns from false to true.
void ContentZentAds::OnInitializedChanged(bool value) {
    if (!value) return;
    ads.clear();
    for (const std::shared_ptr<AdData>& ad : AdServices::unique_ads) {
        // An ad without a service is skipped before its service id is read.
        if (ad && ad->ad_service && ad->ad_service->service_id == kZentAdsServiceId) ads.push_back(ad);
    }
}

void ContentZentAds::OnUpdate() {
    set_ad_services_initialized(AdServices::ad_services_initialized);
    if (!_ad_services_initialized) return;
    // Worked out anew on each update, because an ad's cached flag can change while the list stays
    // the same. The list shares the ad objects with the ad manager, so the flags read here are
    // current.
    const ButtonColors colors = CachedButtonColors(ads);
    Paint(cached_interstitial_button_image, colors.interstitial);
    Paint(cached_interstitial_video_button_image, colors.interstitial_video);
    Paint(cached_rewarded_video_button_image, colors.rewarded_video);
    Paint(cached_playable_button_image, colors.playable);
}

// The three switches go to the library at once; unlike the filter calls they don't wait for
// ZentAds::Init.
void ContentZentAds::OnToggleCampaignCapping(bool _enabled) { ZentAds::SetCampaignCappingState(_enabled); }
void ContentZentAds::OnToggleCreativeCapping(bool _enabled) { ZentAds::SetCreativeCappingState(_enabled); }
void ContentZentAds::OnToggleGameCapping(bool _enabled) { ZentAds::SetGameCappingState(_enabled); }

// ZentAds drops these four commands until it is initialized, and a dropped click leaves no message
// in the tab.
void ContentZentAds::OnClickCachedInterstitialButton() { ZentAds::ShowCachedInterstitial(); }
void ContentZentAds::OnClickCachedInterstitialVideoButton() { ZentAds::ShowCachedInterstitialVideo(); }
void ContentZentAds::OnClickCachedRewardedVideoButton() { ZentAds::ShowCachedRewardedVideo(); }
void ContentZentAds::OnClickCachedPlayableButton() { ZentAds::ShowCachedPlayable(); }

void ContentZentAds::ShowMessage(const std::string& text, const engine::Color& color) {
    action_message->SetText(text);
    action_message->SetColor(color);
}

// One verdict picks both the text and its colour and is handed back, so the caller acts on exactly
// what the message says about the input.
bool ContentZentAds::CheckInput(const std::string& text, const char* success, const char* failure) {
    const bool usable = IsUsableInput(text);
    ShowMessage(usable ? success : failure, usable ? successful_message_color : error_message_color);
    return usable;
}

// The optional follow-up runs after the label is filled, and not at all when the tab has gone.
// Before ZentAds::Init the request waits in its queue; afterwards the label is set before this
// returns.
void ContentZentAds::RefreshFilters(std::function<void()> then) {
    const engine::Ref<ContentZentAds> self(this);
    ZentAds::GetFilters([self, then = std::move(then)](std::vector<std::string> filters) {
        if (!self) return;
        self->ad_filters_list_text->SetText(Lines(filters));
        if (then) then();
    });
}

void ContentZentAds::RefreshTargetCampaign(std::function<void()> then) {
    const engine::Ref<ContentZentAds> self(this);
    ZentAds::GetTargetAdCampaign([self, then = std::move(then)](std::string campaign) {
        if (!self) return;
        self->target_campaign_text->SetText(Lines({campaign}));
        if (then) then();
    });
}

// The text is passed on as typed, without trimming, so " x " keeps its spaces. The list is read
// back even when the input is refused.
void ContentZentAds::OnAddFilter() {
    const std::string text = input_ad_filter->Text();
    if (CheckInput(text, "Successfully added filter.", "Ad Filter cannot be empty.")) ZentAds::AddFilter(text);
    // Asked for after the change on purpose: ZentAds keeps the order of calls, so even when both
    // wait for Init the label shows the list with the change applied.
    RefreshFilters();
}

void ContentZentAds::OnRemoveFilter() {
    const std::string text = input_ad_filter->Text();
    if (CheckInput(text, "Successfully removed filter.", "Ad Filter cannot be empty.")) ZentAds::RemoveFilter(text);
    RefreshFilters();
}

void ContentZentAds::OnSetTargetCampaign() {
    const std::string text = input_target_campaign->Text();
    if (CheckInput(text, "Successfully set the target campaign.", "Ad Campaign cannot be empty.")) {
        ZentAds::SetTargetAdCampaign(text);
    }
    RefreshTargetCampaign();
}

// Doesn't touch the input field, so a typed campaign stays there and can be set again.
void ContentZentAds::OnClearTargetCampaign() {
    ZentAds::SetTargetAdCampaign("");
    ShowMessage("Cleared target ad campaign.", successful_message_color);
    RefreshTargetCampaign();
}

}  // namespace rozized
