#pragma once

#include "platform/engine.h"

namespace engine {
class ScrollView;
class UiImage;
class UiLabel;
}  // namespace engine

namespace rozized {

class AdData;

/// One loadable ad in the console's Ads tab: its loads, its state, and a switch for its whole network.
class AdServiceData : public engine::Component {
public:
    static void Describe(engine::Type<AdServiceData>& type);

    void Init(std::shared_ptr<AdData> ad);
    void ShowAd();
    /// Switches the ad's network off, or on again.
    void TogleAdService();
    void UpdateText();
    void UpdateAdStateButton();
    /// Sets the network's state and the switch of every row of that network.
    void UpdateOtherButtons(bool enabled);

    /// "Title, type: ..., max load attempts: ..., loads left: ..., next load: ...".
    static std::string TextFor(const AdData& ad);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    engine::Ref<engine::UiLabel> title_text;
    engine::Ref<engine::UiImage> ad_state_button_image;
    engine::Ref<engine::UiLabel> ad_state_button_text;
    engine::Ref<engine::UiLabel> disable_button_text;
    engine::Ref<engine::UiImage> disable_button_image;
    std::shared_ptr<AdData> ad_data;
};

/// The console's Ads tab: every ad of the ad manager, once the configuration and the manager are ready.
class ContentAds : public engine::Component {
public:
    static void Describe(engine::Type<ContentAds>& type);

    /// Shows the privacy flags again on the console's tab, when there is a console.
    static void UpdateInfo();
    /// Has the ad manager read its configuration again.
    void EnableAds();
    void UpdateLastAdInfo(const std::string& text);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnUpdate() override;
    void ShowPrivacy();
    void MakeRows();

    engine::Template<AdServiceData> adServiceDataPrefab;
    engine::Template<engine::UiLabel> statusLabelPrefab;
    engine::Ref<engine::Entity> scroll_panel;
    engine::Ref<engine::ScrollView> scroll_rect;
    engine::Ref<engine::UiLabel> lastAdInfoText;
    engine::Ref<engine::UiLabel> consentAgeInfo;
    engine::Ref<engine::UiLabel> loadingAppConfigText;
    bool waitingForAppConfig = true;
};

/// The console's Stats tab: the ad manager's timers and counters, and a button that shortens the timers.
class ContentStats : public engine::Component {
public:
    static void Describe(engine::Type<ContentStats>& type);

    /// Shortens the timers, or has the configuration's read again.
    void SetInterstitialTimer();

private:
    void OnStart() override;
    void OnEnable() override;
    void OnUpdate() override;

    engine::Ref<engine::UiLabel> text_forced_ads_timeout;
    engine::Ref<engine::UiLabel> text_forced_ads_branch_end_timeout;
    engine::Ref<engine::UiLabel> text_interstitial_show_counter;
    engine::Ref<engine::UiLabel> text_interstitial_video_show_counter;
    engine::Ref<engine::UiLabel> text_rewarded_show_counter;
    engine::Ref<engine::UiLabel> text_total_ads_shown_counter;
    engine::Ref<engine::UiLabel> shortened_timers_text;
    engine::Ref<engine::ScrollView> scroll_rect;
    bool shortened_timers = false;
};

}  // namespace rozized
