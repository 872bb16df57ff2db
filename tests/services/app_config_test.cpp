/*
 * Runs the config service against two loopback servers, whose addresses the fixture writes into
 * the settings, and checks which source wins: the first server, the second, the cached copy or the
 * embedded one. Sessions of one test share a data folder, so what one session caches or saves is
 * what the next one finds. Later tests follow the downloaded settings into the A/B test assignment
 * and the consent to collect data.
 */
#include "services/config/app_config.h"

#include "services/config/ab_testing.h"
#include "services/privacy/privacy_settings.h"
#include "services/storage/saved_data.h"
#include "support/loopback_server.h"
#include "support/sessions_test.h"

namespace rozized {
namespace {

using engine::LoopbackServer;
using Fault = LoopbackServer::Fault;

// The title goes between quotes as it is, while the settings are pasted in as raw JSON and must be
// a whole value. The fixed country FI is what the A/B test lists are matched against.
std::string Config(const std::string& title, const std::string& settings = "{}") {
    return fmt::format(R"({{"info":{{"title":"{}","country":"FI","production_app_id":"7"}},"settings":{}}})", title,
                       settings);
}

class AppConfigTest : public engine::SessionsTest {
protected:
    AppConfigTest() {
        // The servers are members, so they are constructed before this body asks for their
        // addresses.
        WriteSettings(fmt::format("config: {{primary: '{}', secondary: '{}'}}", primary.Url(), secondary.Url("/")));
    }

    static void Load() {
        StartWith({"Services"});
        EXPECT_TRUE(RunUntil([] { return AppConfig::GetState() == AppConfig::State::Loaded; }, 60));
    }
    void ExpectTitle(const std::string& title) {
        Session([&] {
            Load();
            EXPECT_EQ(AppConfig::info.title, title);
        });
    }

    LoopbackServer primary;
    LoopbackServer secondary;
};

TEST_F(AppConfigTest, WithNoServersTheEmbeddedCopyIsTakenInTheFirstFrame) {
    // Empty settings take out both addresses the fixture wrote, so there is no download to wait
    // for.
    WriteSettings("");
    Session([] {
        StartWith({"Services"});
        RunFrames();
        EXPECT_TRUE(AppConfig::using_embeded_config);
        EXPECT_EQ(ABTesting::GetState(), ABTesting::State::Disabled);
    });
}

TEST_F(AppConfigTest, FallsBackThroughTheSecondServerTheCacheAndTheEmbeddedCopy) {
    // Nothing has been served yet and no earlier session has left a cache, so this title can only
    // be the embedded one.
    ExpectTitle("Rozized");
    EXPECT_THAT(
        primary.Requests().at(0).target,
        testing::MatchesRegex(R"(/com\.zentoria\.app\.rozized\.android\.json\?lang=..&production_app_id=1659)"));

    // The first two bodies are well formed and carry titles of their own, so a loader that
    // overlooked the status or the cut would show "error" or "cut". The others arrive whole but
    // lack a usable info object.
    const LoopbackServer::Answer failures[] = {
        {.body = Config("error"), .status = 500},
        {.body = Config("cut"), .fault = Fault::CutOff},
        {.body = R"({"settings":{}})"},
        {.body = R"({"info":[1,2,3]})"},
        {.body = R"({"info":"Rozized","settings":{}})"},
        {.body = "{rubbish"},
    };
    for (const LoopbackServer::Answer& failure : failures) {
        primary.Serve("/", failure);
        secondary.Serve("/", {Config("second")});
        ExpectTitle("second");
        // Now both servers fail, so "second" has to come from the cache of the session before. The
        // file check after it shows that a failed answer does not overwrite that cache.
        secondary.Serve("/", failure);
        ExpectTitle("second");
        EXPECT_EQ(engine::files::Read(PersistentFile("app_config.json")), Config("second"));
    }
    // The 7 is the id inside the served config, not the 1659 of the request.
    EXPECT_THAT(*engine::files::Read(PersistentFile("app_config.xml")), testing::HasSubstr("<production_app_id>7</"));

    primary.Serve("/", {Config("first")});
    ExpectTitle("first");
}

TEST_F(AppConfigTest, AnAddressWithALineBreakCannotForgeALineOfTheLog) {
    // The escapes reach the settings inside double quotes, where YAML turns them into a real
    // carriage return and line feed; in single quotes they would stay plain text.
    WriteSettings(fmt::format("config: {{primary: \"{}/\\r\\nerror: forged\"}}", primary.Url()));
    Session([this] {
        StartWith({"Services"});
        RunFrames();
        EXPECT_TRUE(Logged(fmt::format("Loading config: {}/\\x0d\\x0aerror: forged", primary.Url())));
        EXPECT_FALSE(Logged("\nerror: forged"));
    });
}

TEST_F(AppConfigTest, FramesGoOnWhileAServerHangs) {
    primary.Serve("/", {.fault = Fault::Hang});
    secondary.Serve("/", {Config("second")});
    Session([this] {
        StartWith({"Services"});
        // The whole of RunFor(29) passes in frames without the load being given up; the second
        // server's title comes after that.
        RunFor(29);
        EXPECT_FALSE(Logged("Config failed to load"));
        EXPECT_TRUE(RunUntil([] { return AppConfig::info.title == "second"; }));
    });
}

TEST_F(AppConfigTest, OnlyTheFirstRunAssignsATestOfThePlayersCountry) {
    const auto tests = [](const char* parameters) {
        // Config's country is FI, so test 1 cannot match and test 2 can. The argument fills the
        // variants list of test 2; an empty one leaves it without variants.
        return fmt::format(R"({{"ab_tests":{{"tests":[
            {{"test_id":1,"percentage":1,"enabled_countries":"US;GB","variants":[{{"variant_id":1}}]}},
            {{"test_id":2,"percentage":1,"enabled_countries":"SE;FI","variants":[{}]}}]}}}})",
                           parameters);
    };
    const auto expectTest = [this](int id, const std::string& parameters) {
        Session([&] {
            Load();
            EXPECT_EQ(ABTesting::test_id, id);
            EXPECT_EQ(ABTesting::variant_parameters, parameters);
        });
    };
    primary.Serve("/", {Config("", tests(R"({"variant_id":5,"parameters":"a=\"b\""})"))});
    expectTest(2, "a=\"b\"");
    // Test 2 no longer offers a variant, so the id and parameters expected here must be those the
    // first session saved.
    primary.Serve("/", {Config("", tests(""))});
    expectTest(2, "a=\"b\"");

    // With its files and preferences gone, the next session is a first run again. Test 2 still
    // matches the country but has no variant to give, so the id stays 0.
    engine::files::Remove(options.dataDir + "/files");
    engine::files::Remove(options.dataDir + "/preferences.json");
    expectTest(0, "");
}

TEST_F(AppConfigTest, SavedConsentYieldsToOverridesAndToTheAgeRule) {
    // Consent is saved as 1 in each case, yet it holds in the first alone: the second fails on
    // age, the last two on overrides although the age is fine.
    const std::tuple<const char*, int, bool> cases[] = {
        {"{}", 1, true},
        {"{}", 0, false},
        {R"({"override_privacy_comp":true,"override_data_settings":true})", 1, false},
        {R"({"override_privacy_comp":true,"override_age_settings":true})", 1, false},
    };
    for (const auto& [settings, overAge, consent] : cases) {
        primary.Serve("/", {Config("", settings)});
        Session([&] {
            SavedData::Init();
            SavedData::SetInt("age_over_kids_protection_limit", overAge);
            SavedData::SetInt("gave_consent_to_collect_data", 1);
            Load();
            EXPECT_EQ(PrivacySettings::consent_to_collect_data(), consent) << settings;
        });
    }
}

}  // namespace
}  // namespace rozized
