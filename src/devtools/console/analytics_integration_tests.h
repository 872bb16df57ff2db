#pragma once

#include "devtools/console/integration_test.h"

// The developer console's checks that each analytics package is present, configured and running.
namespace rozized {

class AnalyticsPackageTest : public IntegrationTest {
public:
    AnalyticsPackageTest(std::string title, std::string buildSymbol);
    Result CheckIfScriptingSymbolsWereAdded() override;
};

class ZentBeaconTest : public AnalyticsPackageTest {
public:
    ZentBeaconTest() : AnalyticsPackageTest("ZentBeacon", "GEN_ZENT_BEACON") {}
    Result CheckIfPackagesInitialised() override;
};

class FirebaseAnalyticsTest : public AnalyticsPackageTest {
public:
    FirebaseAnalyticsTest() : AnalyticsPackageTest("Firebase Analytics", "GEN_FIREBASE_ANALYTICS") {}
    Result CheckIfPackagesWereAdded() override;
    Result CheckIfPackagesInitialised() override;
};

class SingularTest : public AnalyticsPackageTest {
public:
    SingularTest() : AnalyticsPackageTest("Singular", "GEN_SINGULAR") {}
    std::vector<IntegrationTestResult> TestIntegration() override;
    Result CheckIfPackagesWereAdded() override;
    /// Lists the credentials with all but their last four characters hidden.
    Result CheckIfConfigsWereLoaded() override;
    Result CheckIfPackagesInitialised() override;
};

}  // namespace rozized
