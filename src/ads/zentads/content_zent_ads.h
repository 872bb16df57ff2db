#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine.h"

namespace engine {
class UiImage;
class UiInputField;
class UiLabel;
class UiToggle;
}  // namespace engine

namespace rozized {

class AdData;

/// The console's "ZentAds" tab: which of the library's ads are cached, showing a cached ad straight through the
/// library, three of its capping rules, its ad filters and its target campaign.
class ContentZentAds : public engine::Component {
public:
    static void Describe(engine::Type<ContentZentAds>& type);

    /// The colours of the show-cached buttons for the library's ads, in order: green where the ad is cached, white
    /// where not, and a later ad of a type overrides an earlier one. A button that no ad speaks of keeps its colour.
    struct ButtonColors {
        std::optional<engine::Color> interstitial, interstitial_video, rewarded_video, playable;
    };
    static ButtonColors CachedButtonColors(const std::vector<std::shared_ptr<AdData>>& ads);
    /// Empty or blank input fails.
    static bool IsUsableInput(const std::string& text);
    /// Each text on a line of its own.
    static std::string Lines(const std::vector<std::string>& texts);

    bool ad_services_initialized() const { return _ad_services_initialized; }
    void set_ad_services_initialized(bool value);

    void OnToggleCampaignCapping(bool _enabled);
    void OnToggleCreativeCapping(bool _enabled);
    void OnToggleGameCapping(bool _enabled);
    void OnClickCachedInterstitialButton();
    void OnClickCachedInterstitialVideoButton();
    void OnClickCachedRewardedVideoButton();
    void OnClickCachedPlayableButton();
    void OnAddFilter();
    void OnRemoveFilter();
    void OnSetTargetCampaign();
    void OnClearTargetCampaign();

    static constexpr engine::Color successful_message_color{0, 1, 0, 1};
    static constexpr engine::Color error_message_color{1, 0, 0, 1};

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnInitializedChanged(bool value);
    /// Shows the result in `action_message`.
    bool CheckInput(const std::string& text, const char* success, const char* failure);
    void RefreshFilters(std::function<void()> then = {});
    void RefreshTargetCampaign(std::function<void()> then = {});
    void ShowMessage(const std::string& text, const engine::Color& color);

    engine::Ref<engine::UiToggle> campaign_capping_toggle;
    engine::Ref<engine::UiToggle> creative_capping_toggle;
    engine::Ref<engine::UiToggle> game_capping_toggle;
    engine::Ref<engine::UiInputField> input_ad_filter;
    engine::Ref<engine::UiInputField> input_target_campaign;
    engine::Ref<engine::UiLabel> ad_filters_list_text;
    engine::Ref<engine::UiLabel> target_campaign_text;
    engine::Ref<engine::UiLabel> action_message;
    engine::Ref<engine::UiImage> cached_interstitial_button_image;
    engine::Ref<engine::UiImage> cached_interstitial_video_button_image;
    engine::Ref<engine::UiImage> cached_rewarded_video_button_image;
    engine::Ref<engine::UiImage> cached_playable_button_image;

    std::vector<std::shared_ptr<AdData>> ads;
    bool _ad_services_initialized = false;
};

}  // namespace rozized
