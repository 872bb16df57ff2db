/*
 * Stands in for the ad networks with a dialog that a tester closes by hand. SetupTestAds adds the
 * wrapper to the services and builds locations and ads from the loaded configuration. A
 * full-screen showing is only armed by the wrapper's ShowAd; its Update then has the controller
 * open the dialog. Closing runs back from TestAdsEvents through the controller to the callback set
 * in Init, which reports the outcome to EventAdClosed. The controller must therefore exist before
 * Init runs.
 */
#include "ads/services/test_ads.h"

#include "ads/services/ad_services.h"
#include "platform/ui/ui_label.h"
#include "services/beacon/zent_beacon.h"
#include "services/config/app_config.h"

namespace rozized {

ENGINE_REGISTER(TestAdsReferences);
ENGINE_REGISTER(TestAdsEvents);
ENGINE_REGISTER(TestAdsController);

TestAdsWrapper::TestAdsWrapper() {
    service_id = SERVICE_TEST_ADS;
    title = "Test ads";
}

void TestAdsWrapper::Init() {
    // SetupTestAds lists the wrapper only after Init returns, so a throw here leaves it unlisted
    // and a later call is not turned away as a repeat.
    if (!TestAdsController::Instance()) throw engine::MissingReference();
    TestAdsController::Instance()->SetCloseCallback([self = engine::Ref<TestAdsWrapper>(this)](bool completed) {
        if (self) self->EventAdClosed(completed);
    });
    state = STATE_ENABLED;
    max_interstitial_attempts = max_interstitial_video_attempts = max_rewarded_video_attempts = -1;
    max_panel_attempts = max_banner_attempts = max_in_game_attempts = -1;
    test_mode = false;
}

bool TestAdsWrapper::LoadAd(const AdPtr& ad, const AdPreferences* /*preferences*/) {
    if (ad->state != AdData::STATE_EMPTY) return false;
    ad->SetStartedLoading();
    const std::string& type = ad->type;
    if (type != AdData::TYPE_INTERSTITIAL && type != AdData::TYPE_INTERSTITIAL_VIDEO && type != AdData::TYPE_VIDEO &&
        type != AdData::TYPE_PANEL) {
        return false;
    }
    LoadLater(ad).Run(this);
    return true;
}

// The ad is taken by value because the coroutine outlives the LoadAd call, whose reference
// argument may be gone when the wait ends.
engine::Routine TestAdsWrapper::LoadLater(AdPtr ad) {
    co_await engine::RealSeconds(RandomLoadTime);
    // The result is set by type, so the ad's own state is read afterwards to report whether it
    // counts as loaded.
    SetAdLoaded(std::nullopt, ad->type);
    ZentBeaconListener::Get().TrackAdLoaded(ad->load_time, ad->state == AdData::STATE_LOADED, "", ad->attempt, title,
                                            ad->type);
}

bool TestAdsWrapper::ShowAd(const AdPtr& ad) {
    AdService::ShowAd(ad);
    const std::string& type = ad->type;
    if (type == AdData::TYPE_INTERSTITIAL || type == AdData::TYPE_INTERSTITIAL_VIDEO || type == AdData::TYPE_VIDEO) {
        // Nothing is on screen yet: the flag makes Update open the dialog, and the counter
        // restarts so that each showing gets its full number of tries.
        state = STATE_SHOWING_AD;
        try_show_ad = true;
        tries_counter = 0;
        ad->SetEmpty();
        UpdateSessionAdStats(EVENT_SHOW, type);
        return true;
    }
    if (type == AdData::TYPE_PANEL) {
        if (TestAdsController::Instance()) TestAdsController::Instance()->ShowPanelAd();
        return true;
    }
    return false;
}

// Opens the armed dialog at the first update that finds location_showing set. Updates without one
// are counted, and the one that reaches TRIES_LIMIT opens it labelled "undefined". While there is
// no controller the showing stays armed and no try is counted.
void TestAdsWrapper::Update() {
    // A test ad stays until the tester closes it, so the base class's failure timeout does not apply.
    if (!try_show_ad || !TestAdsController::Instance()) return;
    if (location_showing) {
        try_show_ad = false;
        TestAdsController::Instance()->ShowAd(location_showing->ad ? location_showing->ad->type : "",
                                              location_showing->keyword.getKeyword());
    } else if (++tries_counter >= TRIES_LIMIT) {
        try_show_ad = false;
        TestAdsController::Instance()->ShowAd("undefined", "undefined");
    }
}

void TestAdsWrapper::HidePanelAd(bool /*show_animation*/) {
    if (TestAdsController::Instance()) TestAdsController::Instance()->HidePanelAd();
}

// These settings are built in code, without reading AppConfig.
AppConfigAdNetwork TestAdsWrapper::GetAdnetworkParameters() {
    AppConfigAdNetwork network;
    network.ad_network_id = SERVICE_TEST_ADS;
    network.keyword = "testads";
    network.title = "Test Ads";
    network.settings.enabled = true;
    network.settings.test_mode = 0;
    network.settings.allow_no_comp = true;
    return network;
}

void TestAdsReferences::Describe(engine::Type<TestAdsReferences>& type) {
    type.Field("textAdLocationName", &TestAdsReferences::textAdLocationName).Required();
    type.Field("textAdTypeName", &TestAdsReferences::textAdTypeName).Required();
}

void TestAdsEvents::Describe(engine::Type<TestAdsEvents>& type) {
    type.Method("CloseCompleted", &TestAdsEvents::CloseCompleted);
    type.Method("CloseNotCompleted", &TestAdsEvents::CloseNotCompleted);
}

void TestAdsEvents::CloseCompleted() {
    if (TestAdsController::Instance()) TestAdsController::Instance()->CloseAd(true);
}

void TestAdsEvents::CloseNotCompleted() {
    if (TestAdsController::Instance()) TestAdsController::Instance()->CloseAd(false);
}

void TestAdsController::Describe(engine::Type<TestAdsController>& type) {
    type.Field("test_ad_prefab", &TestAdsController::test_ad_prefab).Required();
}

void TestAdsController::ShowAd(const std::string& ad_type, const std::string& ad_location) {
    // The previous dialog goes first, since only one reference is kept and a second dialog would
    // leave the first with nothing to close it.
    if (testAdsReferences) engine::Destroy(testAdsReferences->GetEntity());
    TestAdsReferences& shown = test_ad_prefab.Instantiate({.parent = &GetEntity()});
    shown.textAdLocationName->SetText(ad_location);
    shown.textAdTypeName->SetText(ad_type);
    testAdsReferences = engine::Ref<TestAdsReferences>(&shown);
}

void TestAdsController::CloseAd(bool completed) {
    if (testAdsReferences) engine::Destroy(testAdsReferences->GetEntity());
    // The reference is cleared before the callback runs, so a dialog opened from within the
    // callback would keep its reference.
    testAdsReferences = {};
    if (close_callback) close_callback(completed);
}

void AdServices::SetupTestAds() {
    // Before a configuration has come there are no locations to give test ads, and a later press must still work.
    if (AppConfig::GetState() != AppConfig::State::Loaded) return;
    if (std::ranges::any_of(
            ad_services, [](const auto& service) { return dynamic_cast<TestAdsWrapper*>(service.get()) != nullptr; })) {
        return;
    }
    unique_ads.clear();
    auto testAds = std::make_shared<TestAdsWrapper>();
    testAds->Init();
    ad_services.push_back(testAds);

    for (const AppConfigLocation& configured : AppConfig::ads) {
        for (const AppConfigAd& ad : configured.ad) {
            if (!ad.enabled) continue;
            // Each enabled ad gets a location entry of its own: a keyword with three ads, one of
            // them disabled, adds two. The reference holds only until ad_locations grows again.
            auto& location = ad_locations.emplace_back(std::make_shared<AdLocation>());
            location->keyword = AdLocationKeyword(configured.keyword);
            location->location_id = configured.location_id;
            location->campaign_id = ad.campaign_id;
            location->ad_id = ad.ad_id;
            location->fill_rate = ad.fill_rate;
            location->priority = ad.priority;
            location->ad = UniqueAdFor(location, ad.ad_network_id, ad.key, ad.key_no_comp, ad.type);
        }
    }
    // Keeps the first ad of each type. Types video, panel, video, panel become video, panel. The
    // inner loop runs from the back, so an erase shifts only entries already compared.
    for (std::size_t i = 0; i < unique_ads.size(); ++i) {
        for (std::size_t later = unique_ads.size() - 1; later > i; --later) {
            if (unique_ads[later]->type == unique_ads[i]->type) unique_ads.erase(unique_ads.begin() + later);
        }
    }
    for (const std::shared_ptr<AdData>& ad : unique_ads) {
        // The test wrapper was appended last, so its SetAdService call is the final one for each
        // ad.
        for (const std::shared_ptr<AdService>& service : ad_services) {
            service->ads.push_back(ad);
            ad->SetAdService(service.get());
        }
    }
}

}  // namespace rozized
