/*
 * Compares the build's options with the publishing account and turns the outcome into report
 * lines, the first of which sums up the rest. The tests read integration_data through the two
 * lookup helpers, so it has to be filled before TestIntegration runs. CompliantTest starts with a
 * passing header and replaces it on failure, DefaultPackagesTest inserts its header last, and
 * AdvertisingIdTest reserves one and sets its result at the end.
 */
#include "devtools/console/base_package_tests.h"

#include <algorithm>

#include "services/config/app_config.h"
#include "services/tools/zent_tools.h"

namespace rozized {
namespace {

using Result = IntegrationTestResult::Result;

bool IsBrisko() { return AppConfig::account == AppConfig::Account::Brisko; }
bool IsZentoria() { return AppConfig::account == AppConfig::Account::Zentoria; }
/// The desktop build is never the phone platform with the other store.
constexpr bool kIsIos = false;

// std::max compares the enumerators by value, so this relies on them rising from Succeeded through
// Warning to Failed. An empty list gives Succeeded.
Result Worst(const std::vector<IntegrationTestResult>& lines) {
    Result worst = Result::Succeeded;
    for (const auto& line : lines) worst = std::max(worst, line.result);
    return worst;
}

}  // namespace

bool IsArgumentOn(const IntegrationTestDataRoot& data, const std::string& argument) {
    // With two entries for one argument, the first off and the second on, this gives false while
    // IsArgumentPresent gives true. An argument that is not listed counts as off in both.
    const auto found = std::ranges::find(data.data, argument, &IntegrationTestData::argument);
    return found != data.data.end() && found->enabled;
}

bool IsArgumentPresent(const IntegrationTestDataRoot& data, const std::string& argument) {
    return std::ranges::any_of(data.data, [&](const auto& e) { return e.argument == argument && e.enabled; });
}

std::vector<IntegrationTestResult> CompliantTest::TestIntegration() {
    std::vector<IntegrationTestResult> report{{"Compliant test passed"}};
    const auto on = [&](const char* argument) { return IsArgumentOn(integration_data, argument); };
    const auto fail = [&](const char* text) { report.push_back({text, Result::Failed}); };
    // The partner rules apply just while the mediation itself is on; a partner's option without it
    // adds no failure.
    if (on("ironsource_mediation")) {
        // kIsIos is false here, so the Zentoria half cannot hold and Pangle passes for Brisko
        // alone.
        if (on("ironsource_mediation_pangle") && !(IsBrisko() || (IsZentoria() && kIsIos))) {
            fail("Make sure IS Pangle is only allowed on Brisko games and Zentoria games for iOS");
        }
        if (on("ironsource_mediation_inmobi") && IsZentoria()) fail("IS inMobi is only allowed on non Zentoria");
        if (on("ironsource_mediation_facebook") && !IsBrisko())
            fail("Make sure IS Facebook is only enabled on Brisko games");
        if (on("ironsource_mediation_applovin") && !IsBrisko())
            fail("Make sure IS AppLovin is only enabled on Brisko games");
    }
    if (on("sfbx_consent") && IsZentoria()) fail("SFBX Consent should not be added to Zentoria games");
    if (report.size() > 1) report[0] = {"Compliant test failed", Result::Failed};
    return report;
}

std::vector<IntegrationTestResult> DefaultPackagesTest::TestIntegration() {
    std::vector<IntegrationTestResult> lines;
    const auto present = [&](const char* argument) { return IsArgumentPresent(integration_data, argument); };
    lines.push_back(present("singular") ? IntegrationTestResult{"Singular package is added", Result::Succeeded}
                                        : IntegrationTestResult{"Singular package is not added", Result::Warning});
    lines.push_back(present("firebase_analytics")
                        ? IntegrationTestResult{"Firebase Analytics is added", Result::Succeeded}
                        : IntegrationTestResult{"Firebase Analytics package is not added", Result::Warning});
    // Unlike the other packages, this one gets no line when it is absent, whatever the account.
    if (present(ENGINE_ANALYTICS_ARGUMENT)) {
        lines.push_back(
            IsBrisko() ? IntegrationTestResult{"Engine analytics is added", Result::Succeeded}
                       : IntegrationTestResult{"Engine analytics is only allowed on Brisko games", Result::Failed});
    }
    lines.push_back(present("zent_beacon") ? IntegrationTestResult{"ZentBeacon is added", Result::Succeeded}
                                           : IntegrationTestResult{"ZentBeacon is not added", Result::Warning});
    // Taken before the header goes in, so the header does not count itself. If Singular is missing
    // and a Zentoria game has engine analytics, the lines hold Warning and Failed, and the header
    // becomes "Missing required packages".
    const Result worst = Worst(lines);
    const char* header = worst == Result::Succeeded ? "All default packages are added"
                         : worst == Result::Warning ? "Missing some default packages"
                                                    : "Missing required packages";
    lines.insert(lines.begin(), {header, worst});
    return lines;
}

std::vector<IntegrationTestResult> AdvertisingIdTest::TestIntegration() {
    std::vector<IntegrationTestResult> report{{name}};
    const bool setting = IsArgumentOn(integration_data, "advertising_id");
    // Equal means right for both kinds of account: on for Brisko, off for the others. Of the two
    // mismatches, off on Brisko is a warning and on elsewhere is a failure.
    if (setting == IsBrisko()) {
        report.push_back({"Advertising ID setting is set correctly in Generator settings", Result::Succeeded});
    } else if (IsBrisko()) {
        report.push_back(
            {"It is recommended to enable Advertising ID in Generator settings for Brisko games", Result::Warning});
    } else {
        report.push_back({"Advertising ID setting should be disabled in Generator settings", Result::Failed});
    }
    // Without a ZentTools instance the permission counts as absent, which passes outside Brisko
    // and warns on it.
    const bool permission = ZentTools::Instance() && ZentTools::Instance()->Bridge().ContainsDataInPackage(
                                                         "com.google.android.gms.permission.AD_ID");
    if (permission == IsBrisko()) {
        report.push_back({"AD_ID permission is set correctly in Android Manifest settings", Result::Succeeded});
    } else if (IsBrisko()) {
        report.push_back(
            {"It is recommended to add AD_ID permission in Android Manifest for Brisko games", Result::Warning});
    } else {
        report.push_back({"AD_ID permission should not be present in Android Manifest", Result::Failed});
    }
    // Starts after the header so that just the two checks count: a correct setting with a missing
    // permission on Brisko gives Warning.
    report[0].result = Worst({report.begin() + 1, report.end()});
    return report;
}

}  // namespace rozized
