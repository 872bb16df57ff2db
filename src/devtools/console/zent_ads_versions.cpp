/*
 * Provides the ads library's version records and two integration tests, all registered while
 * constants are initialised. One test looks for the library's types and an enabled adapter; the
 * other counts the ads configured for each location. Both treat disabled ad services as a warning
 * line rather than a failure.
 */
#include "devtools/console/zent_ads_versions.h"

#include "ads/services/ad_records.h"
#include "ads/services/ad_services.h"
#include "ads/zentads/zent_ads_wrapper.h"
#include "devtools/console/content_integration_test.h"
#include "devtools/console/debug_console.h"
#include "services/config/app_config.h"

namespace rozized {
namespace {

using namespace std::chrono_literals;

const PackageVersions::Entry<ZentAdsPackageVersions> versions;

// The value itself is unimportant; initialising it is what runs the two registrations.
const bool registered = [] {
    IntegrationTestController::Register("Zentoria.ZentAdsTest", [] { return std::make_unique<ZentAdsTest>(); });
    IntegrationTestController::Register(IntegrationTestController::AD_SERVICES_TEST,
                                        [] { return std::make_unique<AdServicesTest>(); });
    return true;
}();

}  // namespace

ENGINE_REGISTER(ZentAdsWrapper);

const std::vector<PackageVersion>& ZentAdsPackageVersions::packageVersions() {
    [[clang::no_destroy]] static const std::vector<PackageVersion> list = {
        {"Zentoria ZentAds", "2.0.24", 2025y / 1 / 29},
        {"Google Exoplayer SDK", "2.12.1"},
        {"Android GIF Drawable", "1.2.24"},
    };
    return list;
}

void ZentAdsPackageVersions::OnPackageVersionAdd() { DebugConsole::AddSDKVersion(packageVersions()); }

IntegrationTest::Result ZentAdsTest::CheckIfPackagesWereAdded() {
    // The first type not found is logged by name and ends the check, so a missing wrapper hides
    // whether the second type exists.
    for (const char* type : {"ZentAdsWrapper", "ZentAds"}) {
        if (!engine::TypeInfo::Find(type)) {
            engine::LogInfo(type);
            return Result::Failed;
        }
    }
    return Result::Succeeded;
}

IntegrationTest::Result ZentAdsTest::CheckIfPackagesInitialised() {
    // This comes before the search because finding no enabled adapter would otherwise count as a
    // failure even with ads switched off.
    if (AdServices::state == AdServices::STATE_DISABLED) return Result::Warning;
    for (const auto& ad : AdServices::unique_ads) {
        // An entry may be null or have no service; both are passed over.
        const AdService* service = ad ? ad->ad_service : nullptr;
        if (service && service->service_id == ZENT_ADS_SERVICE_ID && service->state == AdService::STATE_ENABLED) {
            return Result::Succeeded;
        }
    }
    return Result::Failed;
}

std::vector<IntegrationTestResult> AdServicesTest::TestIntegration() {
    std::vector<IntegrationTestResult> report{{name}};
    if (AdServices::state == AdServices::STATE_DISABLED) {
        report.push_back({"Ad Services Disabled", Result::Warning});
        return report;
    }
    // While the configuration is empty nothing is stored, so a later run tries again. Once filled,
    // the lines keep the counts of that run.
    if (locationLines.empty() && !AppConfig::ads.empty()) {
        for (const AdLocationKeyword& keyword : AdLocation::all_locations()) {
            const std::string& word = keyword.getKeyword();
            const auto location = std::ranges::find(AppConfig::ads, word, &AppConfigLocation::keyword);
            const int total = location == AppConfig::ads.end() ? 0 : static_cast<int>(location->ad.size());
            const int enabled = location == AppConfig::ads.end()
                                    ? 0
                                    : static_cast<int>(std::ranges::count(location->ad, true, &AppConfigAd::enabled));
            // These two locations may go without ads, so they only warn. With 3 ads of which 1 is
            // enabled, any location succeeds; with 0 enabled, "in_game" warns and another keyword
            // fails. A keyword absent from the configuration counts as 0 of 0.
            const Result missing = word == "in_game" || word == "scene_banner" ? Result::Warning : Result::Failed;
            locationLines.push_back({fmt::format("Total: {} Enabled: {}, Keyword: {}", total, enabled, word),
                                     enabled > 0 ? Result::Succeeded : missing});
        }
    }
    if (locationLines.empty()) {
        report.push_back({"Ads not initialized disabled", Result::Failed});
    } else {
        report.insert(report.end(), locationLines.begin(), locationLines.end());
    }
    // Only failures reach the header: a report whose worst line is a warning still succeeds. The
    // header is scanned too, but it still holds its default success.
    const bool failed = std::ranges::any_of(report, [](const auto& line) { return line.result == Result::Failed; });
    report[0].result = failed ? Result::Failed : Result::Succeeded;
    return report;
}

}  // namespace rozized
