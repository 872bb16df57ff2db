/*
 * Runs the console's package checks on invented integration data under one account or the other
 * and compares the lines they report. Report() sets the static AppConfig::account, gives a new
 * check its data and returns its lines, of which the first is the heading with the overall result.
 * The account stays set after the call, so each case names its own.
 */
#include "devtools/console/base_package_tests.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "services/config/app_config.h"

namespace rozized {
namespace {

using Result = IntegrationTestResult::Result;
using testing::ElementsAre;
using testing::Field;

// Keeps the order and any duplicates of the pairs, which the test of repeated arguments depends
// on.
IntegrationTestDataRoot Data(std::vector<std::pair<std::string, bool>> arguments) {
    IntegrationTestDataRoot root;
    for (auto& [argument, enabled] : arguments) root.data.push_back({argument, "", enabled});
    return root;
}

// T needs a default constructor, an integration_data member and a TestIntegration() that returns
// the lines.
template <class T>
std::vector<IntegrationTestResult> Report(AppConfig::Account account, IntegrationTestDataRoot data) {
    AppConfig::account = account;
    T test;
    test.integration_data = std::move(data);
    return test.TestIntegration();
}

TEST(BasePackageTestsTest, ComplianceFollowsTheAccountAndOnlyTheFirstEntryOfAnArgumentCounts) {
    // The two sfbx_consent entries contradict each other on purpose: the first, false, is the one
    // that counts.
    const auto mediation = Data({{"ironsource_mediation", true},
                                 {"ironsource_mediation_facebook", true},
                                 {"sfbx_consent", false},
                                 {"sfbx_consent", true}});
    EXPECT_EQ(Report<CompliantTest>(AppConfig::Account::Brisko, mediation)[0].text, "Compliant test passed");
    const auto zentoria = Report<CompliantTest>(AppConfig::Account::Zentoria, mediation);
    // ElementsAre fixes the number of lines too, so the Facebook adapter is the only complaint
    // under this account; the same data passes under Brisko.
    EXPECT_THAT(zentoria, ElementsAre(Field(&IntegrationTestResult::text, "Compliant test failed"),
                                      Field(&IntegrationTestResult::text,
                                            "Make sure IS Facebook is only enabled on Brisko games")));
    EXPECT_EQ(zentoria[0].result, Result::Failed);
}

TEST(BasePackageTestsTest, DefaultPackagesAreHeadedByTheWorstLine) {
    const auto all = Data({{"singular", true}, {"firebase_analytics", true}, {"zent_beacon", true}});
    EXPECT_EQ(Report<DefaultPackagesTest>(AppConfig::Account::Zentoria, all)[0].text, "All default packages are added");
    // With only one of the three packages enabled the result is a warning and not a failure.
    const auto some = Report<DefaultPackagesTest>(AppConfig::Account::Zentoria, Data({{"singular", true}}));
    EXPECT_EQ(some[0].text, "Missing some default packages");
    EXPECT_EQ(some[0].result, Result::Warning);
    // A copy of the full set with one more argument enabled. Under Zentoria that changes the
    // heading from all added to missing required packages, while under Brisko the very same data
    // succeeds.
    auto engine = all;
    engine.data.push_back({DefaultPackagesTest::ENGINE_ANALYTICS_ARGUMENT, "", true});
    EXPECT_EQ(Report<DefaultPackagesTest>(AppConfig::Account::Zentoria, engine)[0].text, "Missing required packages");
    EXPECT_EQ(Report<DefaultPackagesTest>(AppConfig::Account::Brisko, engine)[0].result, Result::Succeeded);
}

TEST(BasePackageTestsTest, TheAdvertisingIdIsWantedExactlyForTheAccountThatMayUseIt) {
    // For Zentoria the expectation is reversed: no advertising ID is a success and an enabled one
    // a failure.
    EXPECT_EQ(Report<AdvertisingIdTest>(AppConfig::Account::Zentoria, Data({}))[0].result, Result::Succeeded);
    EXPECT_EQ(Report<AdvertisingIdTest>(AppConfig::Account::Zentoria, Data({{"advertising_id", true}}))[0].result,
              Result::Failed);
    // No tools library here, so the permission is missing: a warning for the account that should have it.
    EXPECT_EQ(Report<AdvertisingIdTest>(AppConfig::Account::Brisko, Data({{"advertising_id", true}}))[0].result,
              Result::Warning);
}

}  // namespace
}  // namespace rozized
