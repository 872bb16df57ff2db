/*
 * Checks the integration report of the ads package by setting the manager's state directly: ads
 * that are switched off give a warning, and an adapter that is not enabled gives a failure.
 */
#include "ads/zentads/zent_ads_versions.h"

#include "ads/services/ad_services.h"
#include "support/game_test.h"

namespace rozized {
namespace {

using Result = IntegrationTestResult::Result;
using ZentAdsVersionsTest = GameTest;

TEST_F(ZentAdsVersionsTest, AdsSwitchedOffWarnAndAnAdapterThatIsNotEnabledFails) {
    ZentAdsTest test;
    EXPECT_EQ(test.CheckIfPackagesWereAdded(), Result::Succeeded);
    AdServices::state = AdServices::STATE_DISABLED;
    // The report opens with the package's name and overall result and closes with the reason.
    const auto report = test.TestIntegration();
    EXPECT_EQ(report[0].text, "Zent Ads");
    EXPECT_EQ(report[0].result, Result::Warning);
    EXPECT_EQ(report.back().text, "Ad services disabled");

    AdServices::state = AdServices::STATE_LOADING_CONFIG;
    EXPECT_EQ(test.CheckIfPackagesInitialised(), Result::Failed);
    EXPECT_EQ(ZentAdsPackageVersions::packageVersions().front().ToString(),
              "Zentoria ZentAds: 2.0.24 January 29, 2025");
}

}  // namespace
}  // namespace rozized
