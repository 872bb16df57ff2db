/*
 * Checks how the ad manager picks, shows, times out, loads and reports ads, and how it waits for
 * privacy answers. The fixture fills the manager's static tables by hand: Service adds a network
 * that notes what it is asked to show, and Place puts a loaded ad at a keyword. A showing runs
 * from the manager's choice of locations to the network's ShowAd, whose answer decides whether the
 * next candidate is tried. As manager and network each keep a state, a test that shows twice often
 * resets both in between. Time passes through Tick, which also updates the manager.
 */
#include "ads/services/ad_services.h"

#include "ads/services/ad_service.h"
#include "ads/services/no_fill_wrapper.h"
#include "ads/units/in_game_ad_unit.h"
#include "ads_test.h"
#include "services/config/app_config.h"
#include "services/privacy/privacy_settings.h"
#include "support/engine_test.h"

namespace rozized {
namespace {

using testing::ElementsAre;

/// A network that shows whatever it is asked to, and notes it.
class ShowingService : public AdService {
public:
    explicit ShowingService(int id, bool answer = true) : answer(answer) {
        service_id = id;
        title = "net" + std::to_string(id);
        state = STATE_ENABLED;
    }
    bool ShowAd(const AdPtr& ad) override {
        // The base runs first, so the state set below has the last word.
        AdService::ShowAd(ad);
        shown.push_back(ad->type);
        // With answer false the state is left as the base set it and the manager is told that
        // nothing was shown, which sends it on to its next candidate.
        if (answer) state = STATE_SHOWING_AD;
        return answer;
    }
    /// Its ads stay on screen until the test ends them.
    void Update() override {}

    bool answer;
    std::vector<std::string> shown;
};

/// The manager's tables filled by hand, as a read configuration would leave them.
class AdManagerTest : public engine::EngineTest {
protected:
    AdManagerTest() {
        // Set directly, so no configuration has to be loaded. The timeouts of -1 mean that no wait
        // is running and forced keywords may show at once.
        AdServices::state = AdServices::STATE_ENABLED;
        AppConfig::settings.interstitial_ads_enabled = true;
        AppConfig::settings.rewarded_ads_enabled = true;
        AdServices::forced_ads_timeout = -1;
        AdServices::forced_location_branch_end_timeout = -1;
    }
    // The manager's tables and switches are statics, which outlive the engine: the next test, and a game started
    // later in this process, find them as they were before this one.
    ~AdManagerTest() override {
        AdServices::ad_services.clear();
        AdServices::ad_locations.clear();
        AdServices::unique_ads.clear();
        AdServices::ad_priorities.clear();
        // This is a plain pointer to a service, and the services it could point to were released
        // with the list above.
        AdServices::active_service = nullptr;
        AdServices::ad_completed = false;
        AdServices::adShowingStateTimer = 0;
        AdServices::interstitials_shown = AdServices::interstitial_videos_shown = AdServices::rewarded_videos_shown = 0;
        AdServices::playables_shown = AdServices::in_game_ads_shown = AdServices::total_shown = 0;
        // Disabled on both sides of Init: it runs with the ads off, and the next test starts from
        // this state whatever Init leaves behind.
        AdServices::state = AdServices::STATE_DISABLED;
        AdServices::Init();
        AdServices::state = AdServices::STATE_DISABLED;
        AppConfig::settings = settings;
        AppConfig::bundle_id_postfix = postfix;
    }

private:
    // Both copies are taken by member initializers, which run before the constructor's body. They
    // therefore hold the values from before the body switches the ads on, and the destructor can
    // put those back. Assigning them in the body after the switches would save the test's own
    // values instead.
    const decltype(AppConfig::settings) settings = AppConfig::settings;
    const decltype(AppConfig::bundle_id_postfix) postfix = AppConfig::bundle_id_postfix;

protected:
    // The list shares ownership of the service, so the returned reference stays valid as more are
    // added, until the destructor clears the list.
    ShowingService& Service(int id, bool answer = true) {
        auto service = std::make_shared<ShowingService>(id, answer);
        AdServices::ad_services.push_back(service);
        return *service;
    }

    /// A loaded ad of the service at the keyword.
    AdLocation& Place(AdService& service, const std::string& keyword, int priority = 1, double fill_rate = 0,
                      const std::string& type = AdData::TYPE_VIDEO) {
        auto location = std::make_shared<AdLocation>();
        location->keyword = AdLocationKeyword(keyword);
        location->priority = priority;
        location->fill_rate = fill_rate;
        // The id is the location's place in the table, counted from 0 in the order of the Place
        // calls. The numbers that Order returns can thus be read as "the nth one placed".
        location->ad_id = static_cast<int>(AdServices::ad_locations.size());
        location->ad = std::make_shared<AdData>(service.service_id, "k", "", type, location);
        location->ad->SetAdService(&service);
        location->ad->state = AdData::STATE_LOADED;
        // The ad is entered in the service's list and in the manager's list as well as in its
        // location.
        service.ads.push_back(location->ad);
        AdServices::unique_ads.push_back(location->ad);
        return *AdServices::ad_locations.emplace_back(location);
    }

    /// The manager's frames, which the packages' bootstrap would give it.
    static void Tick(float seconds) {
        // Seconds become turns at 60 each, cut to a whole number: 0.02 s gives 1.2 and so one
        // turn.
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            RunFrames();
            AdServices::Update();
        }
    }

    static std::vector<int> Order(const std::string& keyword) {
        std::vector<int> ids;
        // Selecting is not a plain read: it uses up an entry of the keyword's network rotation if
        // there is one, so two calls in a row may differ.
        for (const auto& location : AdServices::SelectLocations(keyword)) ids.push_back(location->ad_id);
        return ids;
    }
};

TEST_F(AdManagerTest, CandidatesGoByPriorityThenWeightThenRotationWithNoFillLast) {
    ShowingService& network = Service(17);
    NoFillWrapper noFill;
    Place(noFill, "start", std::numeric_limits<int>::max());
    for (const int priority : {2, 1, 1, 3}) Place(network, "start", priority);
    // Id 0 is the no-fill location and ids 1 to 4 have the priorities 2, 1, 1 and 3. The lower
    // number goes first and equals keep their order, which gives 2, 3, 1, 4, with no fill at the
    // end.
    EXPECT_THAT(Order("start"), ElementsAre(2, 3, 1, 4, 0));

    // All the weight on one location puts it first, whatever its priority.
    AdServices::ad_locations[4]->fill_rate = 100;
    EXPECT_EQ(Order("start").front(), 4);

    // Each network of the rotation leads one showing, in turn; then only priority and weight decide.
    ShowingService& other = Service(5);
    AdServices::ad_locations[4]->fill_rate = 0;
    Place(other, "start", 9);
    AdServices::ad_priorities["video"] = {5, 17};
    EXPECT_EQ(Order("start").front(), 5);
    // The first call gave the lead to network 5, whose id 5 has the weak priority 9. This second
    // call is network 17's turn, and its best ids already lead by priority. The rotation is then
    // empty, so the third call gives the same order by priority alone.
    EXPECT_THAT(Order("start"), ElementsAre(2, 3, 1, 4, 5, 0));
    EXPECT_TRUE(AdServices::ad_priorities["video"].empty());
    EXPECT_THAT(Order("start"), ElementsAre(2, 3, 1, 4, 5, 0));
}

TEST_F(AdManagerTest, TheSwitchesOfTheTwoKindsHoldForTheShowingToo) {
    ShowingService& network = Service(17);
    Place(network, "between_scenes", 1, 0, AdData::TYPE_INTERSTITIAL);
    Place(network, "between_scenes", 2, 0, AdData::TYPE_VIDEO);
    // The interstitial has the better priority but is switched off, so the showing must pass it
    // over and take the video.
    AppConfig::settings.interstitial_ads_enabled = false;
    EXPECT_TRUE(AdServices::CanShowAd(AdLocation::KEYWORD_BETWEEN_SCENES));
    ASSERT_TRUE(AdServices::ShowAd(AdLocation::KEYWORD_BETWEEN_SCENES));
    EXPECT_THAT(network.shown, ElementsAre("video"));

    // The ad of this network does not end by itself, so manager and network are both put back by
    // hand. Otherwise the refusal below could come from the showing still in progress rather than
    // from the switch.
    AdServices::state = AdServices::STATE_ENABLED;
    network.state = AdService::STATE_ENABLED;
    AppConfig::settings.rewarded_ads_enabled = false;
    EXPECT_FALSE(AdServices::CanShowAd(AdLocation::KEYWORD_BETWEEN_SCENES));
}

TEST_F(AdManagerTest, ForcedKeywordsWaitForTheirTimersAndTheFullEditionShowsOnlySoftOnes) {
    ShowingService& network = Service(17);
    for (const char* keyword : {"forced", "start_panel", "between_scenes", "scene_banner"}) Place(network, keyword);

    // Five seconds are left on this one timer. It holds back the branch end but not the keyword
    // between scenes.
    AdServices::forced_location_branch_end_timeout = 5;
    EXPECT_FALSE(AdServices::CanShowAd(AdLocation::KEYWORD_BRANCH_END));
    EXPECT_TRUE(AdServices::CanShowAd(AdLocation::KEYWORD_BETWEEN_SCENES));
    AdServices::forced_location_branch_end_timeout = -1;
    // Set before the showing, which starts the wait from it: the timeout goes from -1 to at least
    // 600.
    AdServices::forced_location_delay = 600;
    ASSERT_TRUE(AdServices::ShowAd(AdLocation::KEYWORD_BRANCH_END));
    EXPECT_GE(AdServices::forced_location_branch_end_timeout, 600);
    EXPECT_EQ(AdServices::state, AdServices::STATE_SHOWING_AD);

    AdServices::state = AdServices::STATE_ENABLED;
    network.state = AdService::STATE_ENABLED;
    AppConfig::bundle_id_postfix = ".full";
    EXPECT_TRUE(AdServices::CanShowAd(AdLocation::KEYWORD_START_PANEL));
    EXPECT_FALSE(AdServices::CanShowAd(AdLocation::KEYWORD_BETWEEN_SCENES));
    EXPECT_FALSE(AdServices::CanShowAd(AdLocation::KEYWORD_SCENE_BANNER));
    EXPECT_TRUE(AdLocation::IsLocationForced("forced"));
    EXPECT_FALSE(AdLocation::IsLocationSoft("scene_banner"));
}

TEST_F(AdManagerTest, AShowingFallsThroughToTheNextCandidateAndEndsWithItsAnswer) {
    ShowingService& refusing = Service(5, false);
    ShowingService& showing = Service(17);
    Place(refusing, "movie_theater", 1);
    Place(showing, "movie_theater", 2);
    std::vector<bool> finished;
    ASSERT_TRUE(AdServices::ShowAd(AdLocation::KEYWORD_MOVIE_THEATER, [&](bool done) { finished.push_back(done); }));
    EXPECT_THAT(refusing.shown, ElementsAre("video"));
    // The refusing network has the better priority and was asked first. The active service must be
    // the one that accepted, not the first one tried.
    EXPECT_EQ(AdServices::active_service, &showing);

    // Still on screen after a minute: the manager gives up waiting, but keeps the callback for the ad's end.
    Tick(59);
    EXPECT_EQ(AdServices::state, AdServices::STATE_SHOWING_AD);
    Tick(2);
    EXPECT_EQ(AdServices::state, AdServices::STATE_ENABLED);
    EXPECT_TRUE(finished.empty());
    // Disabling the ads ends the wait for the callback: by one frame later it has come exactly
    // once, with false.
    AdServices::SetState(AdServices::STATE_DISABLED);
    Tick(0.02f);
    EXPECT_THAT(finished, ElementsAre(false));
}

TEST_F(AdManagerTest, AnInGameShowingAnswersAsTheNetworkDidAndLeavesTheManagerReady) {
    ShowingService& network = Service(17, false);
    Place(network, "in_game", 1, 0, AdData::TYPE_IN_GAME);
    // The unit names its own entity as the placeholder, so no second object is needed.
    auto& unit = Spawn("name: Unit\nInGameAdUnit: {Placeholder: Unit}");
    const AdShowParameters parameters{.in_game_ad_unit = engine::Ref<InGameAdUnit>(unit.GetComponent<InGameAdUnit>())};
    EXPECT_FALSE(AdServices::ShowAd(AdLocation::KEYWORD_IN_GAME, {}, &parameters));
    network.answer = true;
    EXPECT_TRUE(AdServices::ShowAd(AdLocation::KEYWORD_IN_GAME, {}, &parameters));
    // The network now says it is showing, but the manager must not wait for an in-game ad as it
    // does for a video. This is also why the second showing above needed no reset.
    EXPECT_EQ(AdServices::state, AdServices::STATE_ENABLED);
}

TEST_F(AdManagerTest, NoFillShowsNothingAndNotesItRarely) {
    NoFillWrapper noFill;
    Place(noFill, "start", std::numeric_limits<int>::max());
    int noted = 0;
    const int hook = engine::AddLogHook([&](const engine::LogLine& line) {
        if (line.text.find("Tracking event No Fill for 'start'") != std::string::npos) ++noted;
    });
    // Each of the 130 requests, a second apart, returns false, yet they leave just 10 notes, so
    // most refusals pass without a report.
    for (int second = 0; second < 130; ++second) {
        EXPECT_FALSE(AdServices::ShowAd(AdLocation::KEYWORD_START));
        RunFor(1);
    }
    // The hook refers to the local counter, so it must be gone before the test returns.
    engine::RemoveLogHook(hook);
    EXPECT_EQ(noted, 10);
}

/// A network whose loads never answer.
class SilentService : public AdService {
public:
    SilentService() {
        service_id = 17;
        title = "silent";
        state = STATE_ENABLED;
    }
    // Marks the ad as loading and returns true, so the manager takes the request as accepted and
    // waits. No answer follows, which leaves the manager's own time limit as the way out.
    bool LoadAd(const AdPtr& ad, const AdPreferences*) override {
        ad->SetStartedLoading();
        ++loads;
        return true;
    }

    int loads = 0;
};

TEST_F(AdManagerTest, ALoadThatNeverAnswersIsGivenUpAfterTenSecondsAndTriedAgainAfterItsBackOff) {
    SilentService network;
    // Place makes a loaded ad, and the manager would have no reason to ask for that one.
    Place(network, "start").ad->state = AdData::STATE_EMPTY;
    // Asked at once; given up at 10 s, then 3 s of back-off; given up at 23 s, then 6 s.
    const std::pair<float, int> loadsBy[] = {{1, 1}, {12.5f, 1}, {14, 2}, {28.5f, 2}, {30, 3}};
    float elapsed = 0;
    for (const auto& [seconds, loads] : loadsBy) {
        // The times are counted from the start, so Tick gets the difference: 11.5 s from 1 to
        // 12.5. Probes sit on both sides of each new request, at 12.5 and 14 around 13 s, then at
        // 28.5 and 30 around 29 s.
        Tick(seconds - elapsed);
        elapsed = seconds;
        EXPECT_EQ(network.loads, loads) << seconds << " s";
    }
    // Two loads were given up, and the third is still under way and not yet counted as failed.
    EXPECT_EQ(AdServices::unique_ads.front()->attempt, 2);
}

TEST(AdRecordsTest, FailedLoadsWaitLongerEachTime) {
    // Attempts of 0 or less wait for nothing. From 1 on the wait is 3 s, doubled for each further
    // attempt: the fourth gives 3 * 2 * 2 * 2 = 24.
    const std::pair<int, double> backOff[] = {{-1, 0}, {0, 0}, {1, 3}, {2, 6}, {3, 12}, {4, 24}};
    for (const auto& [attempt, seconds] : backOff) EXPECT_EQ(AdData::GetTimeoutLenght(attempt), seconds) << attempt;

    AdData ad(17, "k", "", AdData::TYPE_VIDEO, nullptr);
    ad.SetLoaded();
    ad.SetEmpty();
    // A loaded ad that is emptied is loaded again at once.
    EXPECT_EQ(ad.attempt, 0);
    EXPECT_EQ(ad.preload_timeout, 0);
}

TEST_F(AdManagerTest, TrackingCountsShowsEscapesValuesAndCopesWithNoLocation) {
    AppConfig::settings.ad_tracker_link = "https://t.example/track";
    ShowingService& network = Service(17);
    network.title = "Net & Co";
    AdLocation& location = Place(network, "between_scenes");
    location.ad_id = 7;
    location.campaign_id = 3;
    location.ad->key = "a/b c";

    network.TrackEvent(AdService::EVENT_SHOW, &location, AdData::TYPE_INTERSTITIAL, nullptr, false);
    // The title contains an ampersand, which unescaped would cut the value short and begin a new
    // parameter. The slash and the space in the key are escaped too.
    EXPECT_EQ(network.TrackingUrl(AdService::EVENT_SHOW, &location, AdData::TYPE_INTERSTITIAL),
              "https://t.example/track?action=show&ad_network=Net%20%26%20Co&ad_network_id=17&ad_type=interstitial"
              "&ad_count=1&ad_id=7&ad_key=a%2Fb%20c&ad_location=between_scenes&ad_campaign_id=3");
    network.TrackEvent(AdService::EVENT_SHOW, nullptr, AdData::TYPE_PLAYABLE, nullptr, true);
    EXPECT_EQ(AdServices::playables_shown, 1);
    // Two showings have been tracked by now, one with false and one with true as the last
    // argument, but the total stands at 1.
    EXPECT_EQ(AdServices::total_shown, 1);
    // Without a location the id, key, place and campaign are left out of the link altogether
    // rather than sent empty, and the count is 0.
    EXPECT_EQ(network.TrackingUrl(AdService::EVENT_SHOW, nullptr, AdData::TYPE_PLAYABLE),
              "https://t.example/track?action=show&ad_network=Net%20%26%20Co&ad_network_id=17&ad_type=playable"
              "&ad_count=0");
    // Without a place the reports that need one are left out, and nothing fails.
    network.TrackEvent(AdService::EVENT_CLICK, nullptr, AdData::TYPE_VIDEO, nullptr, true);
    network.TrackEvent(AdService::EVENT_FINISHED, nullptr, AdData::TYPE_VIDEO, nullptr, true);
    // Completing an ad when no location was given must still leave the network ready for the next
    // one.
    network.AdCompleted(false);
    EXPECT_EQ(network.state, AdService::STATE_ENABLED);
}

TEST_F(AdManagerTest, WaitingForThePrivacySettingsHoldsTheAdsOnceAndRaisesEachAnswer) {
    int changes = 0;
    PrivacySettings::OnChanged.Add(engine::Owner::Process(), [&] { ++changes; });
    AdServices::WaitForPrivacySettings(true);
    EXPECT_EQ(AdServices::state, AdServices::STATE_WAITING_FOR_PRIVACY_SETTINGS);
    AdServices::SetAgeOverKidsProtectionLimit(true);
    AdServices::SetDataCollectionConsent(true);
    AdServices::SetUserAge(9);
    // Three setters were called but the event was raised twice, so a listener cannot count on one
    // call per setter.
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(AdServices::consent_to_collect_data());

    // Once the settings are read, they are no longer waited for.
    PrivacySettings::Init();
    AdServices::state = AdServices::STATE_ENABLED;
    AdServices::WaitForPrivacySettings(true);
    EXPECT_EQ(AdServices::state, AdServices::STATE_ENABLED);
    // The listener belongs to the whole process and refers to a local counter, so it has to be
    // removed before the test ends.
    PrivacySettings::OnChanged.Clear();
}

}  // namespace
}  // namespace rozized
