/*
 * Plays the part of the native ads library: RecordingAdsLibrary notes the operations it is asked
 * for, and Answer sends back the callbacks the real one would send. Each test serves a
 * configuration, starts a session, feeds callbacks in a chosen order and checks how the ad states,
 * the manager's state, the finish callback and the outgoing reports follow. Take empties the
 * record as it returns it, so where it is called decides which stretch of the session a later
 * check covers.
 */
#include "ads/zentads/zent_ads.h"

#include "ads/units/in_game_ad_unit.h"
#include "ads/zentads/zent_ads_wrapper.h"
#include "ads_test.h"
#include "platform/audio/audio_output.h"
#include "services/storage/saved_data.h"

namespace rozized {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;

TEST_F(AdsTest, ARewardedVideoLoadsShowsMutesTheGameAndRewardsAWatcher) {
    Serve({{"start", "video", "K y&z"}, {"start_panel", "panel"}});
    Session([] {
        Start();
        RunFrames();
        // Taken after a frame has run, so the list holds the start-up calls and the first load
        // requests together.
        const std::vector<std::string> calls = RecordingAdsLibrary::Take();
        // The library learns where to send its messages before it starts, and is asked for the ads after.
        const auto at = [&](const char* operation) { return std::ranges::find(calls, operation) - calls.begin(); };
        EXPECT_LT(at("setStaticEvents"), at("init"));
        EXPECT_LT(at("setPanelEvents"), at("init"));
        EXPECT_LT(at("init"), at("loadRewardedVideo"));
        EXPECT_LT(at("init"), at("loadPanel"));
        // A name that was not called gets the list's size as its position. This line therefore
        // proves that loadPanel was called, and the comparisons above then prove it for init and
        // both event set-ups.
        EXPECT_LT(at("loadPanel"), static_cast<std::ptrdiff_t>(calls.size()));
        EXPECT_FALSE(AdServices::CanShowAd(AdLocation::KEYWORD_START, true));

        Answer("OnRewardedVideoLoadedCallback");
        LetRequestsArrive();
        EXPECT_EQ(AdOfType("video")->state, AdData::STATE_LOADED);
        EXPECT_TRUE(AdServices::CanShowAd(AdLocation::KEYWORD_START, true));
        // No ad is served for this place, so the loaded video does not make it ready.
        EXPECT_FALSE(AdServices::CanShowAd(AdLocation::KEYWORD_BETWEEN_SCENES));

        // A list and not a single flag, so that a second call of the finish callback would fail
        // the check.
        std::vector<bool> finished;
        ASSERT_TRUE(AdServices::ShowAd(AdLocation::KEYWORD_START, [&](bool watched) { finished.push_back(watched); }));
        EXPECT_EQ(AdServices::state, AdServices::STATE_SHOWING_AD);
        EXPECT_THAT(RecordingAdsLibrary::Take(), ElementsAre("showRewardedVideo"));
        RunFrames();
        EXPECT_EQ(engine::AudioOutput::Volume(), 0);

        // Completed comes before Closed, and that is what makes the result true; a video closed
        // without it is reported as unwatched. Each request is given time to arrive before the
        // next callback, which keeps the tracked list in order.
        for (const char* happening : {"Opened", "Completed", "Clicked", "Closed"}) {
            Answer(fmt::format("OnRewardedVideo{}Callback", happening));
            LetRequestsArrive();
        }
        RunFrames();
        EXPECT_THAT(finished, ElementsAre(true));
        EXPECT_EQ(AdServices::state, AdServices::STATE_ENABLED);
        // The volume returns to 1 with the end of the showing; had the mute outlived the ad, the
        // game would stay silent.
        EXPECT_EQ(engine::AudioOutput::Volume(), 1);
        // It had run out before the showing; a finished ad puts the next forced one at least a delay away.
        EXPECT_GT(AdServices::forced_ads_timeout, 60);
        EXPECT_EQ(AdServices::rewarded_videos_shown, 1);
    });
    // Five callbacks were answered, but only the load, the showing, the click and the finish send
    // a request. The size is asserted first because the entries are then read by index.
    const std::vector<std::string> tracked = Tracked();
    ASSERT_EQ(tracked.size(), 4u);
    // The first load comes before any showing, so it names no location.
    EXPECT_THAT(tracked[0], testing::StartsWith("?action=load&ad_network=Zent%20Ads&ad_network_id=17&ad_type=video&"
                                                "platform="));
    // The served key "K y&z" goes out as K%20y%26z: left as it is, its ampersand would cut the
    // query in two.
    EXPECT_THAT(tracked[1], testing::StartsWith("?action=show&ad_network=Zent%20Ads&ad_network_id=17&ad_type=video&"
                                                "ad_count=1&ad_id=7&ad_key=K%20y%26z&ad_location=start&"
                                                "ad_campaign_id=3&platform="));
    EXPECT_THAT(tracked[2], HasSubstr("?action=click&"));
    EXPECT_THAT(tracked[3], HasSubstr("?action=finished&"));
}

TEST_F(AdsTest, EachKindOfAdFollowsTheLibrarysAnswers) {
    Serve({{"start", "interstitial"},
           {"between_scenes", "interstitial_video"},
           {"movie_theater", "video"},
           {"watch_ad_button", "playable"}});
    Session([] {
        Start();
        // Set after Start and before the first answer, so the recorder receives the load reports
        // of all four kinds.
        ZentBeaconListener::SetListener(std::make_unique<RecordingAdReports>());
        RunFrames();
        struct Kind {
            const char* prefix;
            const char* type;
            const char* keyword;
            const char* show;
            // The result expected when the ad is closed with no Completed callback: of the four
            // kinds only the plain interstitial still counts as watched.
            bool watchedWhenClosedAtOnce;
        };
        const Kind kinds[] = {
            {"Interstitial", "interstitial", "start", "showInterstitial", true},
            {"InterstitialVideo", "interstitial_video", "between_scenes", "showInterstitialVideo", false},
            {"RewardedVideo", "video", "movie_theater", "showRewardedVideo", false},
            {"Playable", "playable", "watch_ad_button", "showPlayable", false},
        };
        for (const Kind& kind : kinds) {
            SCOPED_TRACE(kind.type);
            const std::string callback = std::string("On") + kind.prefix;
            const auto ad = AdOfType(kind.type);
            Answer(callback + "NoFillCallback");
            EXPECT_EQ(ad->state, AdData::STATE_EMPTY);
            // For the video kind this gives "Zent Ads video", so its failed load is reported as
            // "loaded Zent Ads video false nofill".
            const std::string network = std::string("Zent Ads ") + kind.type;
            // The wait before the next try is derived from the attempt count as it stands after
            // the failure.
            EXPECT_NEAR(ad->preload_timeout, AdData::GetTimeoutLenght(ad->attempt), 0.1);
            Answer(callback + "LoadedCallback");
            // Being cached is a flag beside the state, not a state of its own: the ad stays
            // STATE_LOADED, and three callbacks leave only two reports.
            Answer(callback + "CachedCallback");
            EXPECT_EQ(ad->state, AdData::STATE_LOADED);
            EXPECT_TRUE(ad->is_ad_cached);
            EXPECT_THAT(RecordingAdReports::Take(),
                        ElementsAre("loaded " + network + " false nofill", "loaded " + network + " true "));

            // A finished ad starts the delay for the next forced one, so the timer is put back to
            // run out before each showing.
            AdServices::forced_ads_timeout = -1;
            // Starts as the opposite of the expected result, so a finish callback that never comes
            // fails the check as well.
            bool watched = !kind.watchedWhenClosedAtOnce;
            // Drops the load requests made so far, so that the show operation found below can only
            // come from this showing.
            RecordingAdsLibrary::Take();
            ASSERT_TRUE(AdServices::ShowAd(AdLocationKeyword(kind.keyword), [&](bool done) { watched = done; }));
            EXPECT_THAT(RecordingAdsLibrary::Take(), testing::Contains(kind.show));
            // A time-out keeps the ad on screen; any other error ends it unwatched.
            Answer(callback + "ErrorCallback", "TIMEOUT_ERROR: slow");
            EXPECT_EQ(AdServices::active_service->state, AdService::STATE_SHOWING_AD);
            Answer(callback + "OpenedCallback");
            Answer(callback + "ClickedCallback");
            Answer(callback + "ClosedCallback");
            RunFrames();
            EXPECT_EQ(watched, kind.watchedWhenClosedAtOnce);
            // Four callbacks give three reports: the time-out is told as a failed load, the click
            // and the finish carry the place, and the opening is not reported.
            EXPECT_THAT(
                RecordingAdReports::Take(),
                ElementsAre(testing::StartsWith("loaded " + network + " false TIMEOUT_ERROR"),
                            "click " + network + " " + kind.keyword, "finished " + network + " " + kind.keyword));
            EXPECT_EQ(AdServices::state, AdServices::STATE_ENABLED);
        }
        // Four ads were shown, but the total is 3: two of the interstitial kinds and one playable.
        // The rewarded video is not part of it.
        EXPECT_EQ(AdServices::interstitials_shown + AdServices::interstitial_videos_shown, 2);
        EXPECT_EQ(AdServices::playables_shown, 1);
        EXPECT_EQ(AdServices::total_shown, 3);

        AdServices::forced_ads_timeout = -1;
        // Shown without a finish callback, so this also covers the end of an ad that nobody waits
        // for.
        ASSERT_TRUE(AdServices::ShowAd(AdLocation::KEYWORD_MOVIE_THEATER));
        Answer("OnRewardedVideoErrorCallback", "broken");
        RunFrames();
        EXPECT_EQ(AdServices::state, AdServices::STATE_ENABLED);
        EXPECT_FALSE(AdServices::ad_completed);
    });
}

TEST_F(AdsTest, TheTwoVideoKindsShareTheLibrarysVideo) {
    Serve({{"movie_theater", "video"}, {"between_scenes", "interstitial_video"}, {"start", "interstitial"}});
    Session([] {
        Start();
        RunFrames();
        // One callback for the rewarded video marks the interstitial video as loaded too, while
        // the plain interstitial goes on loading. The cached flag is shared in the other direction
        // just below.
        Answer("OnRewardedVideoLoadedCallback");
        EXPECT_EQ(AdOfType("interstitial_video")->state, AdData::STATE_LOADED);
        EXPECT_EQ(AdOfType("interstitial")->state, AdData::STATE_LOADING);
        Answer("OnInterstitialVideoCachedCallback");
        EXPECT_TRUE(AdOfType("video")->is_ad_cached);
        Answer("OnInterstitialCachedCallback");
        EXPECT_TRUE(AdOfType("interstitial")->is_ad_cached);

        // A loaded ad is played fresh and empties both kinds, cached or not.
        RecordingAdsLibrary::Take();
        ASSERT_TRUE(AdServices::ShowAd(AdLocation::KEYWORD_MOVIE_THEATER));
        EXPECT_THAT(RecordingAdsLibrary::Take(), ElementsAre("showRewardedVideo"));
        // Emptied although the other kind was shown, since the one video in the library has now
        // been used up.
        EXPECT_EQ(AdOfType("interstitial_video")->state, AdData::STATE_EMPTY);
        Answer("OnRewardedVideoClosedCallback");
        RunFrames();

        // Now only cached: it is played from the cache and nothing is emptied.
        AdServices::forced_ads_timeout = -1;
        ASSERT_TRUE(AdServices::ShowAd(AdLocation::KEYWORD_BETWEEN_SCENES));
        // Covers everything since the last Take, including calls made when the first ad closed, so
        // the show operation is searched for and not expected alone.
        const std::vector<std::string> shown = RecordingAdsLibrary::Take();
        EXPECT_THAT(shown, testing::Contains("showCachedInterstitialVideo"));
        // Contains compares whole names, so showCachedInterstitialVideo does not count as a match
        // here.
        EXPECT_THAT(shown, testing::Not(testing::Contains("showInterstitialVideo")));
        EXPECT_TRUE(AdOfType("interstitial_video")->is_ad_cached);
    });
}

TEST_F(AdsTest, APanelIsAskedForAtOnceAndAnInGameUnitHearsItsTaps) {
    Serve({{"start_panel", "panel"}});
    Session([] {
        Start();
        auto& panel = Spawn<PanelAdController>("PanelAdController:");
        // The controller has to reach its waiting state before the answer is sent, as the step
        // from waiting to showing is what is checked.
        RunFrames(2);
        EXPECT_EQ(panel.State(), PanelAdController::STATE_WAITING);
        Answer("OnPanelLoadedCallback");
        RunFrames();
        EXPECT_EQ(panel.State(), PanelAdController::STATE_SHOWING);
        // A panel shows beside play: the manager stays ready, and the panel goes at the player's offset.
        EXPECT_EQ(AdServices::state, AdServices::STATE_ENABLED);
        // Searches the live record and not the names from Take, because the arguments of the call
        // are needed as well.
        const auto shown =
            std::ranges::find(RecordingAdsLibrary::calls, "showPanel", &RecordingAdsLibrary::Record::operation);
        // Must stop the test here: the next line reads through the iterator.
        ASSERT_NE(shown, RecordingAdsLibrary::calls.end());
        EXPECT_EQ(shown->arguments.at(1).ToJson(), R"({"x":0,"y":0})");

        // Destroys the panel at once with no frame run after it, so hidePanel has to come from the
        // destruction itself.
        engine::DestroyNow(panel.GetEntity());
        EXPECT_EQ(RecordingAdsLibrary::calls.back().operation, "hidePanel");
    });
}

TEST_F(AdsTest, CommandsWaitForTheLibraryToStartAndAnswersBeforeThatAreKept) {
    Serve({{"start", "video"}});
    Session([] {
        engine::AdsLibrary::Replace(std::make_unique<RecordingAdsLibrary>());
        engine::Node filters = engine::Node::List();
        filters.Add("kids");
        // Answers are looked up by operation name, so this list is what the library returns once
        // getFilters really reaches it.
        RecordingAdsLibrary::answers["getFilters"] = filters;
        StartWith({"Services"});
        // Connects the bridge by hand while the configuration is still loading, which opens the
        // time between connection and init that this test is about.
        ZentAds::Instance()->InitNativeBridge();
        std::vector<std::vector<std::string>> answers;
        // The filter, the query and the showing are held until init; the debug mode goes straight
        // through, as the record below shows.
        ZentAds::AddFilter("kids");
        ZentAds::GetFilters([&](std::vector<std::string> found) { answers.push_back(std::move(found)); });
        ZentAds::ShowInterstitial();
        ZentAds::SetDebugMode(true);
        EXPECT_TRUE(answers.empty());
        EXPECT_THAT(RecordingAdsLibrary::Take(), testing::AllOf(testing::Contains("setDebugMode"),
                                                                testing::Not(testing::Contains("showInterstitial"))));

        RunUntil([] { return AdServices::state == AdServices::STATE_ENABLED; }, 30);
        // The callback given before the start was kept with its command and is called once, after
        // init.
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_THAT(answers[0], ElementsAre("kids"));
        const std::vector<std::string> calls = RecordingAdsLibrary::Take();
        EXPECT_LT(std::ranges::find(calls, "init"), std::ranges::find(calls, "addFilter"));
        // With the library running, the answer comes inside the call itself: no frame runs before
        // the check.
        ZentAds::GetFilters([&](std::vector<std::string> found) { answers.push_back(std::move(found)); });
        EXPECT_EQ(answers.size(), 2u);

        // The library's production-id request has no receiver.
        Answer("RequestProductionAppId", "?");
    });
}

TEST_F(AdsTest, ASecondObjectWithTheFacadeGoesAndTheFirstKeepsHearingTheLibrary) {
    Serve({{"start", "video"}});
    Session([] {
        Start();
        // The second facade removes its whole object within a frame. Instance must still be the
        // one on Services, and the library's answers must still find it, or the video would never
        // become loaded.
        Spawn("name: Again\nZentAds:");
        RunFrames();
        EXPECT_EQ(engine::Scenes::FindEntity("Again"), nullptr);
        EXPECT_EQ(ZentAds::Instance()->GetEntity().Name(), "Services");
        Answer("OnRewardedVideoLoadedCallback");
        EXPECT_EQ(AdOfType("video")->state, AdData::STATE_LOADED);
    });
}

TEST_F(AdsTest, AFailingAdapterIsLeftOutWithItsReason) {
    Serve({{"start", "video"}});
    Session([this] {
        engine::AdsLibrary::Replace(std::make_unique<RecordingAdsLibrary>());
        // The packages without the facade's object: the adapter cannot start.
        engine::Application::RunPhase(engine::Phase::BeforeSplash);
        Spawn("name: Packages\nZentoria:");
        engine::Application::RunPhase(engine::Phase::AfterFirstScene);
        // Waits for the loading state to end, whatever follows, because a wait for STATE_ENABLED
        // would run to its limit here.
        RunUntil([] { return AdServices::state != AdServices::STATE_LOADING_CONFIG; }, 30);
        EXPECT_EQ(AdServices::state, AdServices::STATE_DISABLED);
        const std::vector<std::string> errors = TakeErrors();
        // Exactly one error: the adapter is reported once and start-up goes on without it.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_THAT(errors[0], HasSubstr("Failed to add ad service ID: Zent Ads with error: Missing reference"));
    });
}

}  // namespace
}  // namespace rozized
