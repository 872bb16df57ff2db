/*
 * Puts the static ad state and ad list into chosen conditions and reads back what the integration
 * checks make of them. Each test sets the state before it asks for a report, since the checks take
 * no arguments. Report lines are found by position or by the keyword that ends their text.
 */
#include "devtools/console/zent_ads_versions.h"

#include "ads/services/ad_services.h"
#include "services/config/app_config.h"
#include "support/game_test.h"

namespace rozized {
namespace {

using Result = IntegrationTestResult::Result;
using ZentAdsVersionsTest = GameTest;

TEST_F(ZentAdsVersionsTest, AdsSwitchedOffWarnAndAnAdapterThatIsNotEnabledFails) {
    ZentAdsTest test;
    EXPECT_EQ(test.CheckIfPackagesWereAdded(), Result::Succeeded);
    AdServices::state = AdServices::STATE_DISABLED;
    const auto report = test.TestIntegration();
    EXPECT_EQ(report[0].text, "Zent Ads");
    EXPECT_EQ(report[0].result, Result::Warning);
    EXPECT_EQ(report.back().text, "Ad services disabled");

    // Neither switched off nor ready: while the configuration is still loading, the packages do
    // not count as initialised.
    AdServices::state = AdServices::STATE_LOADING_CONFIG;
    EXPECT_EQ(test.CheckIfPackagesInitialised(), Result::Failed);
    EXPECT_EQ(ZentAdsPackageVersions::packageVersions().front().ToString(),
              "Zentoria ZentAds: 2.0.24 January 29, 2025");
}

TEST_F(ZentAdsVersionsTest, EveryAdLocationNeedsAnEnabledAd) {
    AdServices::state = AdServices::STATE_LOADING_CONFIG;
    AppConfig::ads.clear();
    AdServicesTest unconfigured;
    EXPECT_EQ(unconfigured.TestIntegration()[1].text, "Ads not initialized disabled");

    AppConfigAd enabled;
    enabled.enabled = true;
    // One location with two ads, of which one is enabled, hence "Total: 2 Enabled: 1" below.
    AppConfig::ads = {{"forced", 1, {enabled, AppConfigAd()}}};
    AdServicesTest test;
    const auto report = test.TestIntegration();
    EXPECT_EQ(report[0].result, Result::Failed);
    const auto line = [&](const std::string& keyword) {
        return *std::ranges::find_if(report, [&](const auto& l) { return l.text.ends_with("Keyword: " + keyword); });
    };
    EXPECT_EQ(line("forced").text, "Total: 2 Enabled: 1, Keyword: forced");
    EXPECT_EQ(line("forced").result, Result::Succeeded);
    EXPECT_EQ(line("in_game").text, "Total: 0 Enabled: 0, Keyword: in_game");
    // Having no ads is judged by location: in_game only warns, while start fails.
    EXPECT_EQ(line("in_game").result, Result::Warning);
    EXPECT_EQ(line("start").result, Result::Failed);
}

}  // namespace
}  // namespace rozized
