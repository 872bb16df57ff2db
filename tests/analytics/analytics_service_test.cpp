/*
 * Runs the analytics client against a local server that hands out the configuration and records
 * what is posted. Allow builds that configuration, Play runs one app session around a piece of
 * test code, and TakeEvents reads the posted events back once the session is over. Each Play is a
 * fresh start on the same saved data, which is how the tests tell a first run from a later one.
 * The last tests also read the log for the vendors' kits and load scenes to count visits.
 */
#include "ads/impressions/analytics_helper.h"
#include "ads/services/ad_services.h"
#include "analytics/client/default_events_tracker.h"
#include "analytics/client/zent_beacon_client.h"
#include "analytics/vendors/firebase_wrapper.h"
#include "devtools/console/zent_beacon_tab_controller.h"
#include "platform/input/input.h"
#include "services/beacon/zent_beacon.h"
#include "services/storage/saved_data.h"
#include "services/system/system_utils.h"
#include "shell/scenes/scenes_management.h"
#include "support/loopback_server.h"
#include "support/sessions_test.h"

namespace rozized {
namespace {

using engine::LoopbackServer;
using engine::Node;
using testing::ElementsAre;
using ZentBeaconPackage::SendResult;
using Client = ZentBeaconPackage::ZentBeaconClient;

class AnalyticsServiceTest : public engine::SessionsTest {
protected:
    AnalyticsServiceTest() {
        // The address has to be in the settings before a session starts, as the services read it
        // during start-up.
        WriteSettings("analytics: {address: '" + server.Url() + "'}");
        server.Serve("/track", {"ok"});
    }

    /// Each entry of the YAML map gives an event's name, and how its rules differ from letting everything pass.
    void Allow(const char* events, const char* general = "{}") {
        Node config = Node::ParseYaml(
            "{country: FI, defaultEventsEnabled: true, customEventsEnabled: true, maxSessionLength: 9999, "
            "value_schema: 'v\"1', platformId: 3, timestamp: 5000000}");
        config.Set("trackingEndpoint", server.Url("/track"));
        const Node overrides = Node::ParseYaml(general);
        // Applied over the base values and before the event list is set, so a test can replace any
        // general rule, such as the session length.
        for (const auto& [key, value] : overrides.Members()) config.Set(key, value);
        Node& list = config.Set("defaultEvents", Node::List());
        const Node named = Node::ParseYaml(events);
        for (const auto& [name, differences] : named.Members()) {
            // The base rules let everything through: enabled, -1 for no limit on sends or
            // parameters, and a share of 1. An entry such as {mts: 2} replaces just that one rule.
            Node& rules = list.Add(Node::ParseYaml("{en: true, mts: -1, mp: -1, p: 1}"));
            rules.Set("ev", name);
            for (const auto& [key, value] : differences.Members()) rules.Set(key, value);
        }
        server.Serve("/api/v1/config", {config.ToJson()});
    }

    static void StartServices() { StartWith({"Services", "SceneFlow", "Analytics"}); }
    static void AwaitClient() { ASSERT_TRUE(RunUntil(Client::IsInitialized)); }
    void Play(const std::function<void()>& play) {
        Session([&] {
            StartServices();
            AwaitClient();
            play();
        });
    }

    /// The names of the events posted since the last call, each with one parameter if that is asked for and present.
    std::vector<std::string> TakeEvents(const char* parameter = "") {
        std::vector<std::string> events;
        // Works on one copy of the requests, while seen lives on in the fixture. The configuration
        // requests are skipped but still counted, so the next call starts behind them.
        for (const auto requests = server.Requests(); seen < requests.size(); ++seen) {
            if (requests[seen].method != "POST") continue;
            const Node body = Node::ParseJson(requests[seen].body).value();
            for (const Node& record : body["records"].Items()) {
                const Node& detail = record["value"]["ep"][parameter];
                // An event without the asked parameter appears by name alone, so one list can hold
                // both "session_start" and "ping 50".
                events.push_back(record["value"]["ev"].Text() + (detail.IsNull() ? "" : " " + detail.Text()));
            }
        }
        return events;
    }

    LoopbackServer server;
    // How many of the server's requests TakeEvents has already gone through; it only grows.
    std::size_t seen = 0;
};

TEST_F(AnalyticsServiceTest, EarlyEventsArriveInOrderAndFirstOpenOnlyOnce) {
    Allow("{first_open: ~, app_open: ~}");
    Play([] {});
    EXPECT_THAT(TakeEvents(), ElementsAre("first_open", "app_open"));
    Play([] {});
    // The second session runs on the saved data of the first, so only app_open is sent again.
    EXPECT_THAT(TakeEvents(), ElementsAre("app_open"));
    EXPECT_EQ(server.Requests()[0].target, "/api/v1/config?app_id=999&platform=android");
}

TEST_F(AnalyticsServiceTest, ABodyHasItsFormWhateverALabelHolds) {
    // Decoded, the referrer is utm_source=sto"re&odd. The source ends at the ampersand, which
    // leaves sto"re, and its quote must be escaped again in the body's ists field.
    engine::files::WriteAtomically(options.dataDir + "/shared/tools.json",
                                   R"({"referrer":"utm_source%3Dsto\"re%26odd"})");
    Allow("{Odd: ~}");
    // The label holds a quote, a backslash, a line break and a control character, each of which
    // would break the JSON if copied as it is. The empty third argument gets no entry in ep, and
    // the value goes out as 123456.65432.
    Play([] { ZentBeacon::TrackEvent("Odd", "cat", "", "\"\\\n\x01", 123456.654321); });
    const LoopbackServer::Request post = server.Requests().back();
    EXPECT_EQ(post.contentType, "application/json");
    // The t field starts from the 5000000 in the served configuration and not from this machine's
    // clock, hence a 5 and six more digits. The it field ends in 000, as it is in whole seconds.
    EXPECT_THAT(
        post.body,
        testing::MatchesRegex(
            R"(\{"value_schema": "v\\"1","records": \[\{"value":\{"t":"5[0-9]{6}","it":"[0-9]+000","uid":"-?[0-9]+","sn":"1",)"
            R"("aid":"999","av":"4000000","ev":"Odd","c":"FI","p":"3","zbmaj":"2","zbmin":"0","ists":"sto\\"re",)"
            R"("ep":\{"c":"cat","l":"\\"\\\\\\n\\u0001","v":"123456\.65432"\},"up":\{\},"dt":"[a-z]+"\}\}\]\})"));
}

TEST_F(AnalyticsServiceTest, TheServicesRulesHoldEventsBack) {
    Allow(
        "{Off: {en: false}, Rare: {p: 0.25}, Half: {p: 0.5}, Twice: {mts: 2}, Never: {mts: 0}, Bare: {mp: 0}, Flood: "
        "~}",
        "{eventThrottlingEnabled: true, eventThrottlingWindow: 10, eventThrottlingThreshold: 3, maxSessionLength: 20}");
    Play([] {
        using enum SendResult;
        // An event passes if its share is at least this number: 0.25 is held back, while 0.5 just
        // passes.
        Client::SetUserEventsPercentage(0.5);
        const auto send = [](const char* name, const std::string& label = "x") {
            // Stays -1, which matches none of the expected results, unless the callback runs
            // within the call.
            int result = -1;
            ZentBeacon::TrackEvent(name, "", "", label, {}, [&](int number) { result = number; });
            return static_cast<SendResult>(result);
        };
        // The order matters, as limits build up from row to row. Twice passes two times before its
        // limit of 2. Bare allows no parameters and fails on the label "x". The throttle counts by
        // event name: three events have passed before Flood, yet Flood still gets its own three.
        const std::pair<const char*, SendResult> cases[] = {
            {"Unknown", FailedEventConfigDoesNotExist},
            {"Off", FailedEventDisabled},
            {"Rare", FailedEventPercentage},
            {"Half", Success},
            {"Twice", Success},
            {"Twice", Success},
            {"Twice", FailedEventTrackLimitsReached},
            {"Never", FailedEventTrackLimitsReached},
            {"Bare", FailedParameterCountExceeded},
            {"Flood", Success},
            {"Flood", Success},
            {"Flood", Success},
            {"Flood", FailedThrottleLimitsReached},
        };
        for (const auto& [name, result] : cases) EXPECT_EQ(send(name), result) << name;
        // A label that is too long is shortened and the event is still sent, so it counts among
        // the posted ones below.
        EXPECT_EQ(send("Half", std::string(81, 'x')), SuccessTrimmed);
        // Goes past the session length of 20 seconds. The 10-second throttle window is over as
        // well, so throttling cannot be what stops the event.
        RunFor(21);
        EXPECT_EQ(send("Half"), FailedSessionTooLong);
        EXPECT_THAT(ZentBeaconPackage::ZentBeaconTabController::EntryText(*Client::GetConfigForEvent("Never")),
                    testing::HasSubstr("can be tracked: 0\n"));
    });
    // Seven events for the seven calls that returned Success or SuccessTrimmed; the refused ones
    // never reach the server.
    EXPECT_THAT(TakeEvents(),
                testing::UnorderedElementsAre("Half", "Half", "Twice", "Twice", "Flood", "Flood", "Flood"));
}

TEST_F(AnalyticsServiceTest, ABrokenServerOrNoneCostsNothing) {
    using Fault = LoopbackServer::Fault;
    const auto play = [] {
        StartServices();
        // Sends more page views than the cache can hold, so its size must stop at the limit. The
        // short sleep gives the server real time to answer, which simulated frames alone would
        // not.
        for (int i = 0; i < 600; ++i) {
            ZentBeacon::TrackPageView("Page");
            RunFrames();
            usleep(200);
        }
        EXPECT_FALSE(Client::IsInitialized());
        EXPECT_EQ(Client::CachedEventCount(), Client::kLargestCache);
    };
    // An error status, a text that is not JSON, JSON with a number where the list of events
    // belongs, and an answer that never comes.
    for (const LoopbackServer::Answer& answer : std::vector<LoopbackServer::Answer>{
             {.status = 500}, {"<html>"}, {R"({"defaultEvents":7})"}, {.fault = Fault::Hang}}) {
        server.Serve("/api", answer);
        Session(play);
    }
    const std::size_t requests = server.Requests().size();
    // With no address in the settings nothing is asked for, so the number of requests must stay
    // the same.
    WriteSettings("");
    Session(play);
    EXPECT_EQ(server.Requests().size(), requests);
    EXPECT_THAT(TakeEvents(), testing::IsEmpty());
}

TEST_F(AnalyticsServiceTest, SessionStartPingsFrameRatesAndPageTimes) {
    // The entry with the key x is no time range and must be passed over, leaving a ping every 50
    // seconds from 0 to 600. In the same way the x in "120;x" is ignored and 120 is kept.
    Allow(
        "{session_start: ~, gameplay_time: ~, page_view: ~, ping: {pr: [{k: x, v: '1'}, {k: 0-600, v: '50'}]}, fps: "
        "{pr: [{k: tracked_on, v: '120;x'}]}}");
    Session([] {
        // Puts 100 seconds on the clock before the services exist, which is the 100 that one
        // page_view carries below.
        engine::Application::RunFrame(100);
        StartServices();
        ZentBeacon::TrackPageView("Before");
        AwaitClient();
        ZentBeacon::TrackPageView("After");
        // 1250 frames of 0.1 seconds make 125 seconds, enough to pass the ping at 50 and the frame
        // rate report at 120. The first six frames make three taps.
        for (int frame = 0; frame < 125 * 10; ++frame) {
            if (frame < 6) frame % 2 ? engine::Input::Release(0) : engine::Input::Press(0, {5, 5});
            engine::Application::RunFrame(0.1);
        }
    });
    const std::vector<std::string> events = TakeEvents("t");
    for (const char* event : {"session_start", "ping 50", "fps 120", "page_view 100"})
        EXPECT_THAT(events, testing::Contains(event).Times(1));
    EXPECT_THAT(events, testing::Contains(testing::StartsWith("gameplay_time 12")));
    // A time worked out from a start that was never set, or set too late, could come out negative;
    // none of the names has a hyphen of its own.
    EXPECT_THAT(events, testing::Each(testing::Not(testing::HasSubstr("-"))));
}

TEST_F(AnalyticsServiceTest, ACrossPromotionIsReportedOnTheFirstRunOnly) {
    const auto now = static_cast<std::int64_t>(TimeUtils::UnixTime());
    // Both installs name this app, but the first has the timestamp 1 and is too old to count. Only
    // the one stamped with the current time may supply the referrer.
    engine::files::WriteAtomically(
        options.dataDir + "/shared/tools.json",
        fmt::format(
            R"({{"installs":[{{"target":"{0}","referrer":"stale","timestamp":1}},{{"target":"{0}","referrer":"a\"b","timestamp":{1}}}]}})",
            "com.zentoria.app.rozized", now));
    Allow("{crosspromo_install: ~}");
    Play([] {});
    // The file is still there in the second session, so it is the saved data that keeps the
    // install from being reported again.
    Play([] {});
    EXPECT_THAT(TakeEvents("r"), ElementsAre("crosspromo_install a\"b"));
}

TEST_F(AnalyticsServiceTest, TheVendorsKitsHearOfAnAdOnlyWhenTheConfigurationLetsThem) {
    for (const bool allowed : {false, true}) {
        // The country comes as "gb" and the list has "GB", so the comparison must not depend on
        // case. In the first round the player's country is on the list, in the second it is not.
        engine::files::WriteAtomically(
            PersistentFile("app_config.json"),
            fmt::format(
                R"({{"info":{{"country":"gb"}},"settings":{{"ga_disabled_countries":"{}","singular_api_key":"key","singular_api_secret":"{}"}}}})",
                allowed ? "US" : "US;GB", allowed ? "hush" : ""));
        Session([&] {
            StartServices();
            RunFrames();
            // Ten finished ads is a count that has its own event, for the total as well as for the
            // first 24 hours.
            SavedData::SetInt("total_ads_finished", 10);
            // The currency is given in small letters and must be passed on as "EUR".
            const ImpressionData data{.ad_source = "shop", .currency = "eur", .value = 0.5};
            AnalyticsHelper::TrackAdImpressions("net", "show", {}, "video", &data);
            EXPECT_TRUE(RunUntil(FirebaseWrapper::is_initialized));
            for (const char* line : {"Event kit: ad_impression {", R"("currency":"EUR")", "Event kit: ad_finished_10",
                                     "Event kit: ad_finished_24h_10", "under 13: true",
                                     "Attribution kit: ad_finished_10", "Attribution kit: ad revenue"}) {
                EXPECT_EQ(Logged(line), allowed) << line;
            }
            // The secret is handed to the kit in the second round and must not show up in the log.
            EXPECT_FALSE(Logged("hush"));
        });
    }
}

TEST_F(AnalyticsServiceTest, EnteringTheCafeIsCountedAcrossRestarts) {
    Allow("{page_view: ~, Player Behavior: ~, Engagement: ~}");
    // Each session enters the cafe 16 times, on the even visits, which makes 32 in all. Counts
    // above 16 can only be reached if the number is carried over the restart.
    for (int session = 0; session < 2; ++session) {
        Play([] {
            // Bare scenes, since only their names matter here; defined in the session, as this process goes on to
            // other tests.
            engine::Content::Define("scenes/DazarOvovMain.yaml", "children: {Room: {}}");
            engine::Content::Define("scenes/MainMap.yaml", "children: {Map: {}}");
            for (int visit = 0; visit < 16 * 2; ++visit) {
                ScenesManagement::Instance()->LoadScene(visit % 2 ? SceneNames::MainMap : SceneNames::DazarOvovMain,
                                                        false);
                // Each load has to finish before the next is asked for, so that every visit is
                // counted.
                RunUntil([] { return !engine::Scenes::IsLoadPending(); });
            }
            // The condition is never met, so this simply lets 0.3 seconds pass for the last events
            // to be posted.
            RunUntil([] { return false; }, 0.3f);
        });
    }
    const std::vector<std::string> events = TakeEvents("l");
    EXPECT_THAT(events, testing::Contains("page_view DazarOvovMain").Times(32));
    EXPECT_THAT(events, testing::Contains("Engagement visited_1_areas_in_total").Times(1));
    // Of the 32 entries only six are reported as milestones. The 20th and 25th, checked below,
    // fall in the second session.
    EXPECT_THAT(events, testing::Contains(testing::ContainsRegex("Behavior .*dazar_ovov_main")).Times(6));
    for (const char* count : {"1_time", "5_times", "20_times", "25_times"}) {
        EXPECT_THAT(events, testing::Contains(testing::ContainsRegex(fmt::format("dazar_ovov_main.*_{}", count))));
    }
}

}  // namespace
}  // namespace rozized
