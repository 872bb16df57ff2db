/*
 * Collects a maker function for each version class while constants are being initialised, then
 * lets Init create the objects and have them pass their records to DebugConsole. It also formats a
 * record's name and date for display. Init covers only what was registered before it is called.
 */
#include "devtools/console/package_versions.h"

#include <fmt/format.h>

#include "devtools/console/debug_console.h"
#include "platform/core/text.h"

namespace rozized {
namespace {

using namespace std::chrono_literals;

std::vector<std::unique_ptr<IOnPackageVersionAdd> (*)()>& Makers() {
    // Entries in other source files may be constructed before this file's own constants, so the
    // list is created on first use. It is also never destroyed, which keeps it valid during
    // shutdown.
    [[clang::no_destroy]] static std::vector<std::unique_ptr<IOnPackageVersionAdd> (*)()> makers;
    return makers;
}

const PackageVersions::Entry<ZentoriaBasePackageVersions> base;
const PackageVersions::Entry<AssetDeliveryPackageVersions> assetDelivery;

}  // namespace

std::string PackageVersion::GetFormattedDate() const {
    if (!date) return "";
    constexpr const char* kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                       "July",    "August",   "September", "October", "November", "December"};
    // Months count from 1 and the array from 0, hence the subtraction: month 2 reads index 1,
    // "February".
    return fmt::format("{} {:02}, {}", kMonths[static_cast<unsigned>(date->month()) - 1],
                       static_cast<unsigned>(date->day()), static_cast<int>(date->year()));
}

std::string PackageVersion::ToString() const { return fmt::format("{}: {} {}", name, version, GetFormattedDate()); }

std::string PackageVersion::GetFormattedName() const {
    std::string spaced;
    for (std::size_t i = 0; i < name.size(); ++i) {
        // A capital followed by a small letter begins a word, so a run of capitals stays together:
        // "SDKTool" becomes "SDK Tool". The cast is needed because a negative char is not a valid
        // argument for these functions.
        const bool startsWord = std::isupper(static_cast<unsigned char>(name[i])) && i + 1 < name.size() &&
                                std::islower(static_cast<unsigned char>(name[i + 1]));
        if (startsWord) spaced += ' ';
        spaced += name[i];
    }
    return std::string(engine::Trim(engine::ReplaceAll(spaced, "Package", "") + " Package"));
}

void PackageVersions::Register(std::unique_ptr<IOnPackageVersionAdd> (*make)()) { Makers().push_back(make); }

void PackageVersions::Init() {
    // Each object lives only for its own call, so a version class cannot keep state between calls
    // of Init.
    for (auto* make : Makers()) make()->OnPackageVersionAdd();
}

void ZentoriaBasePackageVersions::OnPackageVersionAdd() {
    DebugConsole::AddSDKVersion({{"Zentoria Base", "2.0.260", 2025y / 2 / 5}});
}

void AssetDeliveryPackageVersions::OnPackageVersionAdd() {
    DebugConsole::AddSDKVersion({
        {"Zentoria AssetDelivery", "1.0.15", 2024y / 7 / 16},
        {"Asset Delivery", ASSET_DELIVERY_VERSION},
    });
}

}  // namespace rozized
