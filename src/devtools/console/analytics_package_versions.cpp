/*
 * Supplies the lines of the versions tab: each class's override passes DebugConsole a list of
 * names and versions, some with a date. No code here calls the overrides; outside their
 * definitions the classes appear just in the namespace-scope Entry objects.
 */
#include "devtools/console/analytics_package_versions.h"

#include "analytics/client/zent_beacon_client.h"

namespace rozized {

using namespace std::chrono_literals;

namespace {
// Globals of one source file are initialised top to bottom, but their order against those of other
// files is not fixed, so a constructor here cannot count on them.
const PackageVersions::Entry<ZentBeaconPackageVersions> beacon;
const PackageVersions::Entry<FirebaseAnalyticsPackageVersions> firebaseAnalytics;
const PackageVersions::Entry<FirebaseCorePackageVersions> firebaseCore;
const PackageVersions::Entry<SingularPackageVersions> singular;
}  // namespace

void ZentBeaconPackageVersions::OnPackageVersionAdd() {
    // Major and minor follow the client's constants and just the last part is fixed here: 3 and 1
    // would give "3.1.42".
    const std::string version = fmt::format("{}.{}.42", ZentBeaconPackage::ZentBeaconClient::MAJOR_VERSION,
                                            ZentBeaconPackage::ZentBeaconClient::MINOR_VERSION);
    DebugConsole::AddSDKVersion({{"Zentoria ZentBeacon", version, 2025y / 2 / 3}});
}

void FirebaseAnalyticsPackageVersions::OnPackageVersionAdd() {
    DebugConsole::AddSDKVersion({
        {"Zentoria FirebaseAnalytics", "2.1.1", 2025y / 1 / 14},
        {"Firebase Analytics SDK", "12.5.0"},
    });
}

void FirebaseCorePackageVersions::OnPackageVersionAdd() {
    DebugConsole::AddSDKVersion({
        {"Zentoria Firebase", "2.1.0", 2025y / 1 / 14},
        {"Google Firebase SDK", "12.5.0"},
        {"com.google.firebase:firebase-analytics", "22.1.2"},
        {"com.google.firebase:firebase-common", "21.0.0"},
        {"com.google.android.gms:play-services-base", "18.5.0"},
    });
}

void SingularPackageVersions::OnPackageVersionAdd() {
    DebugConsole::AddSDKVersion({
        {"Zentoria SingularKids", "2.0.19", 2024y / 12 / 3},
        {"Singular plug-in", "5.3.0-KIDS"},
        {"Singular SDK", "12.6.1"},
    });
}

}  // namespace rozized
