#pragma once

#include "devtools/console/integration_test.h"
#include "devtools/console/package_versions.h"

namespace rozized {

/// The ads library's versions, and those of the native libraries it brings, for the console's Versions tab.
class ZentAdsPackageVersions : public IOnPackageVersionAdd {
public:
    static const std::vector<PackageVersion>& packageVersions();
    void OnPackageVersionAdd() override;
};

/// Whether the ads library is built in and, when ads are on, serving through an enabled adapter.
class ZentAdsTest : public IntegrationTest {
public:
    static constexpr int ZENT_ADS_SERVICE_ID = 17;
    ZentAdsTest() { name = "Zent Ads"; }
    Result CheckIfPackagesWereAdded() override;
    Result CheckIfPackagesInitialised() override;
};

}  // namespace rozized

namespace rozized {

/// Every ad location of the app configuration has at least one enabled ad.
class AdServicesTest : public IntegrationTest {
public:
    AdServicesTest() { name = "Ad Services Test"; }
    std::vector<IntegrationTestResult> TestIntegration() override;

private:
    /// Kept from the first run that had a configuration.
    std::vector<IntegrationTestResult> locationLines;
};

}  // namespace rozized
