/*
 * Runs the ad manager in whole app sessions, first with the built-in test ads and then with a
 * configuration that is read twice. Serve sets the configuration, the session brings the manager
 * to STATE_ENABLED, and the checks then read the static state of AdServices. Simulated time
 * decides when a test ad is loaded and whether closing it counts as watched.
 */
#include "ads/services/test_ads.h"

#include "ads_test.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/widgets/ui_button.h"
#include "services/config/app_config.h"

namespace rozized {
namespace {

using testing::ElementsAre;

// Counts instead of searching, so that a repeated SetupTestAds that added the service again would
// show up as 2.
int TestServices() {
    return static_cast<int>(std::ranges::count_if(AdServices::ad_services, [](const auto& service) {
        return service->service_id == AdService::SERVICE_TEST_ADS;
    }));
}

TEST_F(AdsTest, TestAdsCoverTheScreenNameTheirPlaceAndAreClosedByTheTester) {
    Serve({{"movie_theater", "video"}, {"start", "interstitial"}, {"drawing_item", "static"}});
    Session([] {
        // The start is done step by step here so that SetupTestAds can be called while the
        // configuration is still outstanding.
        engine::AdsLibrary::Replace(std::make_unique<RecordingAdsLibrary>());
        StartWith({"Services"});
        // Asked for before the configuration has come: nothing happens, and a later request still works.
        AdServices::SetupTestAds();
        EXPECT_EQ(TestServices(), 0);
        RunUntil([] { return AdServices::state == AdServices::STATE_ENABLED; }, 30);
        AdServices::SetupTestAds();
        AdServices::SetupTestAds();
        EXPECT_EQ(TestServices(), 1);

        // A test ad needs half a second to load: after 0.3 seconds it cannot be shown yet, after
        // 0.6 it can.
        RunFor(0.3f);
        EXPECT_FALSE(AdServices::CanShowAd(AdLocation::KEYWORD_MOVIE_THEATER, true));
        RunFor(0.3f);
        EXPECT_TRUE(AdServices::CanShowAd(AdLocation::KEYWORD_MOVIE_THEATER, true));

        std::vector<bool> finished;
        ASSERT_TRUE(
            AdServices::ShowAd(AdLocation::KEYWORD_MOVIE_THEATER, [&](bool done) { finished.push_back(done); }));
        RunFrames(2);
        engine::Entity* shown = engine::Scenes::FindEntity("TestAd");
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->Find("Card/Type")->GetComponent<engine::UiLabel>()->Text(), "video");
        EXPECT_EQ(shown->Find("Card/Location")->GetComponent<engine::UiLabel>()->Text(), "movie_theater");

        // Left open past the reward time, it counts as watched whichever button closes it.
        RunFor(5);
        EXPECT_EQ(AdServices::state, AdServices::STATE_SHOWING_AD);
        shown->Find("Card/NotWatched")->GetComponent<engine::UiButton>()->Click();
        RunFrames(2);
        EXPECT_THAT(finished, ElementsAre(false));
        EXPECT_EQ(engine::Scenes::FindEntity("TestAd"), nullptr);
        // The showing is counted although it ended unwatched.
        EXPECT_EQ(AdServices::rewarded_videos_shown, 1);

        // Loaded again half a second after it closed; an ad of a type the test ads do not make never is.
        RunFor(0.6f);
        EXPECT_TRUE(AdServices::CanShowAd(AdLocation::KEYWORD_MOVIE_THEATER, true));
        EXPECT_FALSE(AdServices::CanShowAd(AdLocation::KEYWORD_DRAWING_ITEM, true));
        ASSERT_TRUE(
            AdServices::ShowAd(AdLocation::KEYWORD_MOVIE_THEATER, [&](bool done) { finished.push_back(done); }));
        // The same button gave false after 5 seconds and gives true after 31, as the reward time
        // lies between the two.
        RunFor(31);
        engine::Scenes::FindEntity("TestAd")->Find("Card/NotWatched")->GetComponent<engine::UiButton>()->Click();
        RunFrames(2);
        EXPECT_THAT(finished, ElementsAre(false, true));
    });
}

TEST_F(AdsTest, ReadingTheConfigurationAgainAddsNothingTwice) {
    Serve({{"movie_theater", "video"}, {"between_scenes", "interstitial"}, {"start_panel", "panel"}});
    Session([] {
        Start();
        const std::size_t locations = AdServices::ad_locations.size();
        const std::size_t ads = AdServices::unique_ads.size();
        const std::size_t services = AdServices::ad_services.size();
        EXPECT_EQ(locations, 5u);
        RunFrames();
        // Looks the ad up again on each call, so the last check reads the list as the second
        // reading left it. The result is used unchecked, so a video must be among the served ads.
        const auto video = [] {
            return std::ranges::find(AdServices::unique_ads, std::string("video"), &AdData::type)->get();
        };
        const int attempt = video()->attempt;

        // Going back to this state by hand makes the manager read its configuration a second time.
        AdServices::SetState(AdServices::STATE_LOADING_CONFIG);
        RunUntil([] { return AdServices::state == AdServices::STATE_ENABLED; });
        EXPECT_EQ(AdServices::ad_locations.size(), locations);
        EXPECT_EQ(AdServices::unique_ads.size(), ads);
        EXPECT_EQ(AdServices::ad_services.size(), services);
        // A set drops repeats, so the sizes agree only if no ad is attached to a service twice.
        for (const auto& service : AdServices::ad_services) {
            EXPECT_EQ(service->ads.size(), std::set(service->ads.begin(), service->ads.end()).size());
        }
        // One failed load is one attempt.
        Answer("OnRewardedVideoNoFillCallback");
        EXPECT_EQ(video()->attempt, attempt + 1);
    });
}

}  // namespace
}  // namespace rozized
