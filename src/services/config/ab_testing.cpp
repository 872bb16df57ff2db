/*
 * Decides which test and variant a player belongs to and keeps the choice in the saved data. On a
 * first run Init only enters Initializing, and AssignTest draws once the configuration is applied;
 * on later runs Init restores the saved choice. Listeners hear of each state change through
 * OnStateChanged.
 */
#include "services/config/ab_testing.h"

#include "services/config/app_config.h"
#include "services/logging/zent_logger.h"
#include "services/storage/saved_data.h"

namespace rozized {
namespace {

constexpr const char* kTestKey = "ab_test_id";
constexpr const char* kVariantKey = "ab_test_variant_id";
constexpr const char* kParametersKey = "ab_test_variant_parameters";

bool RunsHere(const AppConfigABTest& test) {
    // An empty list means nowhere, "ALL" means everywhere, and otherwise a country must match one
    // entry between semicolons exactly.
    if (test.enabled_countries.empty()) return false;
    return test.enabled_countries == "ALL" ||
           std::ranges::count(engine::Split(test.enabled_countries, ';'), AppConfig::info.country) > 0;
}

const AppConfigABTest* DrawTest() {
    const std::vector<AppConfigABTest>& tests = AppConfig::settings.ab_tests.tests;
    if (tests.empty()) return nullptr;
    // Kept just below 1, so that shares adding up to 1 cover every draw.
    const double draw = std::min(engine::Random::Value(), std::nextafter(1.0f, 0.0f));
    double share = 0;
    for (const AppConfigABTest& test : tests) {
        // Only tests that run here add their share. With shares 0.3 and 0.5, a draw of 0.2 takes
        // the first, 0.6 the second, and 0.9 none.
        if (RunsHere(test) && draw < (share += test.percentage)) return &test;
    }
    return nullptr;
}

const engine::PhaseHook forgetAtShutdown(engine::Phase::Shutdown, ABTesting::Forget);

}  // namespace

void ABTesting::Forget() {
    test_id = variant_id = 0;
    variant_parameters.clear();
    state = State::Disabled;
}

void ABTesting::Init() {
    if (SavedData::first_run) return SetState(State::Initializing);
    test_id = SavedData::GetInt(kTestKey);
    if (test_id == 0) return DisableTest();
    variant_id = SavedData::GetInt(kVariantKey);
    variant_parameters = SavedData::GetString(kParametersKey);
    SetState(State::Enabled);
}

void ABTesting::AssignTest() {
    // Any outcome below leaves Initializing, so applying the configuration again does not draw a
    // second time.
    if (state != State::Initializing) return;
    const AppConfigABTest* test = DrawTest();
    if (!test || test->variants.empty()) return DisableTest();

    const AppConfigABTestVariant& variant = test->variants[engine::Random::Index(test->variants.size())];
    test_id = test->test_id;
    variant_id = variant.variant_id;
    variant_parameters = variant.parameters;
    SavedData::SetInt(kTestKey, test_id);
    SavedData::SetInt(kVariantKey, variant_id);
    SavedData::SetString(kParametersKey, variant_parameters);
    // Comes after the values are set and stored, so listeners can read them.
    SetState(State::Enabled);
    ZentLogger::Log(fmt::format("ABTesting selected test: {}, variant: {}", test_id, variant_id));
}

void ABTesting::SetState(State newState) {
    if (std::exchange(state, newState) != newState) OnStateChanged.Raise(newState);
}

}  // namespace rozized
