#pragma once

#include "ads/services/ad_service.h"
#include "platform/engine.h"
#include "platform/scene/singleton_behaviour.h"

namespace engine {
class UiLabel;
}

namespace rozized {

/// Stands in for the networks when a developer asks for test ads: every ad "loads" in half a second, and a showing
/// covers the screen with a card that names its type and place until the tester closes it.
class TestAdsWrapper : public AdService {
public:
    static constexpr int TRIES_LIMIT = 5;
    static constexpr float RandomLoadTime = 0.5f;

    TestAdsWrapper();

    /// Needs the TestAdsController.
    void Init() override;
    bool LoadAd(const AdPtr& ad, const AdPreferences* preferences) override;
    void HidePanelAd(bool show_animation) override;
    bool ShowAd(const AdPtr& ad) override;
    void Update() override;
    void EventAdClosed(bool completed) { AdCompleted(completed); }

    static AppConfigAdNetwork GetAdnetworkParameters();

private:
    engine::Routine LoadLater(AdPtr ad);

    int tries_counter = 0;
    bool try_show_ad = false;
};

/// What a test ad shows.
class TestAdsReferences : public engine::Component {
public:
    static void Describe(engine::Type<TestAdsReferences>& type);

    engine::Ref<engine::UiLabel> textAdLocationName;
    engine::Ref<engine::UiLabel> textAdTypeName;
};

/// The buttons of a test ad.
class TestAdsEvents : public engine::Component {
public:
    static void Describe(engine::Type<TestAdsEvents>& type);

    void CloseCompleted();
    void CloseNotCompleted();
};

/// Puts the test ads on the screen.
class TestAdsController : public engine::SingletonBehaviour<TestAdsController> {
public:
    static void Describe(engine::Type<TestAdsController>& type);

    void ShowAd(const std::string& ad_type, const std::string& ad_location);
    void CloseAd(bool completed);
    void SetCloseCallback(std::function<void(bool)> callback) { close_callback = std::move(callback); }
    void ShowPanelAd() { showPanel = true; }
    void HidePanelAd() { showPanel = false; }
    bool IsShowingAd() const { return static_cast<bool>(testAdsReferences); }

private:
    /// A second controller takes only itself away.
    void DropDuplicate() override { engine::DestroyComponent(*this); }

    engine::Template<TestAdsReferences> test_ad_prefab;
    /// Nothing draws a test panel here; it is only noted.
    bool showPanel = false;
    engine::Ref<TestAdsReferences> testAdsReferences;
    std::function<void(bool)> close_callback;
};

}  // namespace rozized
