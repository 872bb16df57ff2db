#pragma once

#include "devtools/console/integration_test.h"

// The base package's own integration tests, which read the build's options from the test list's data.
namespace rozized {

/// Whether the first entry with this argument is on.
bool IsArgumentOn(const IntegrationTestDataRoot& data, const std::string& argument);
/// Whether any entry with this argument is on.
bool IsArgumentPresent(const IntegrationTestDataRoot& data, const std::string& argument);

/// The mediation partners and consent tools that the publishing account allows.
class CompliantTest : public IntegrationTest {
public:
    CompliantTest() { name = "Compliant Test"; }
    std::vector<IntegrationTestResult> TestIntegration() override;
};

class DefaultPackagesTest : public IntegrationTest {
public:
    static constexpr const char* ENGINE_ANALYTICS_ARGUMENT = "engine_analytics";
    DefaultPackagesTest() { name = "Default Packages Test"; }
    std::vector<IntegrationTestResult> TestIntegration() override;
};

/// The advertising id is asked for exactly in the account's games that may use it.
class AdvertisingIdTest : public IntegrationTest {
public:
    AdvertisingIdTest() { name = "Advertising ID Test"; }
    std::vector<IntegrationTestResult> TestIntegration() override;
};

}  // namespace rozized
