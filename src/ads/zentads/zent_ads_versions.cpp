/*
 * Lists the package versions behind the ads integration for the debug console and supplies an
 * integration test for it. The test is registered while statics are initialised; its checks look
 * up the types by name and search the ad services for an enabled one.
 */
#include "ads/zentads/zent_ads_versions.h"

#include "ads/services/ad_services.h"
#include "ads/zentads/zent_ads_wrapper.h"
#include "devtools/console/content_integration_test.h"
#include "devtools/console/debug_console.h"

namespace rozized {
namespace {

using namespace std::chrono_literals;

const PackageVersions::Entry<ZentAdsPackageVersions> versions;

// The value is unused; it exists so that the lambda runs during static initialisation.
const bool registered = [] {
    IntegrationTestController::Register("Zentoria.ZentAdsTest", [] { return std::make_unique<ZentAdsTest>(); });
    return true;
}();

}  // namespace

ENGINE_REGISTER(ZentAdsWrapper);

const std::vector<PackageVersion>& ZentAdsPackageVersions::packageVersions() {
    // Built on the first call and never destroyed, so the returned reference stays valid during
    // shutdown.
    [[clang::no_destroy]] static const std::vector<PackageVersion> list = {
        {"Zentoria ZentAds", "2.0.24", 2025y / 1 / 29},
        {"Google Exoplayer SDK", "2.12.1"},
        {"Android GIF Drawable", "1.2.24"},
    };
    return list;
}

void ZentAdsPackageVersions::OnPackageVersionAdd() { DebugConsole::AddSDKVersion(packageVersions()); }

IntegrationTest::Result ZentAdsTest::CheckIfPackagesWereAdded() {
    for (const char* type : {"ZentAdsWrapper", "ZentAds"}) {
        if (!engine::TypeInfo::Find(type)) {
            engine::LogInfo(type);
            return Result::Failed;
        }
    }
    return Result::Succeeded;
}

IntegrationTest::Result ZentAdsTest::CheckIfPackagesInitialised() {
    // Ads that are switched off give a warning, since no service can be expected then.
    if (AdServices::state == AdServices::STATE_DISABLED) return Result::Warning;
    for (const auto& ad : AdServices::unique_ads) {
        // Entries without an ad or without a service are skipped.
        const AdService* service = ad ? ad->ad_service : nullptr;
        if (service && service->service_id == ZENT_ADS_SERVICE_ID && service->state == AdService::STATE_ENABLED) {
            return Result::Succeeded;
        }
    }
    return Result::Failed;
}

}  // namespace rozized
