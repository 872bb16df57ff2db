/*
 * Supplies the checks that report whether the analytics packages are present, configured and
 * initialised. Each check returns a Result, mostly made from a yes or no by Verdict. SingularTest
 * also adds a line about the account and fails the whole test where that account rules the package
 * out.
 */
#include "devtools/console/analytics_integration_tests.h"

#include "analytics/client/zent_beacon_client.h"
#include "analytics/vendors/firebase_wrapper.h"
#include "analytics/vendors/singular_wrapper.h"
#include "services/config/app_config.h"

namespace rozized {
namespace {

using Result = IntegrationTest::Result;

Result Verdict(bool passed) { return passed ? Result::Succeeded : Result::Failed; }

std::string Masked(std::string secret) {
    constexpr std::size_t kShown = 4;
    // Keeps the length and the last four characters: "abcdefghij" becomes "******ghij". The size
    // check is needed because, for shorter text, end() - 4 would lie before the beginning.
    if (secret.size() > kShown) std::fill(secret.begin(), secret.end() - kShown, '*');
    return secret;
}

}  // namespace

AnalyticsPackageTest::AnalyticsPackageTest(std::string title, std::string buildSymbol) {
    name = std::move(title);
    needed_scripting_symbols = {std::move(buildSymbol)};
}

Result AnalyticsPackageTest::CheckIfScriptingSymbolsWereAdded() {
    scripting_define_symbols = needed_scripting_symbols;
    return Result::Succeeded;
}

Result ZentBeaconTest::CheckIfPackagesInitialised() {
    return Verdict(ZentBeaconPackage::ZentBeaconClient::IsInitialized());
}

// Looks the class up by name at run time, so the text in quotes has to match the name under which
// the type is registered.
Result FirebaseAnalyticsTest::CheckIfPackagesWereAdded() { return Verdict(engine::TypeInfo::Find("FirebaseWrapper")); }
Result FirebaseAnalyticsTest::CheckIfPackagesInitialised() { return Verdict(FirebaseWrapper::is_initialized()); }

std::vector<IntegrationTestResult> SingularTest::TestIntegration() {
    std::vector<IntegrationTestResult> lines = AnalyticsPackageTest::TestIntegration();
    const bool isAllowed = AppConfig::account != AppConfig::Account::Brisko;
    lines.push_back({"Package added to " + engine::EnumName(AppConfig::account) + " game", Verdict(isAllowed)});
    // The first line also takes in the account check, so it fails for an excluded account even
    // when the base checks succeeded. It is read after push_back, which may move the elements and
    // would invalidate an earlier reference.
    lines.front().result = Verdict(isAllowed && lines.front().result == Result::Succeeded);
    return lines;
}

Result SingularTest::CheckIfPackagesWereAdded() { return Verdict(engine::TypeInfo::Find("SingularWrapper")); }

Result SingularTest::CheckIfConfigsWereLoaded() {
    const AppConfigSettings& settings = AppConfig::settings;
    // One missing value is enough to fail, and network_ids is then left as it was.
    if (settings.singular_api_secret.empty() || settings.singular_api_key.empty()) return Result::Failed;
    // Only the masked forms are stored for display, the secret first and the key second.
    network_ids = {Masked(settings.singular_api_secret), Masked(settings.singular_api_key)};
    return Result::Succeeded;
}

Result SingularTest::CheckIfPackagesInitialised() { return Verdict(SingularWrapper::is_initialized()); }

}  // namespace rozized
