/*
 * Keeps where an install came from, in two records. InstallRefererData is cut out of a referrer
 * string and stored as JSON in SavedData, from which it can be read back later. InstallTrackerData
 * describes the running app, with its id, version and test group packed into one source text that
 * SourceNumber takes apart again.
 */
#include "services/tools/install_records.h"

#include "platform/net/uri.h"
#include "services/config/ab_testing.h"
#include "services/storage/saved_data.h"
#include "services/system/system_utils.h"

namespace rozized {
namespace {

constexpr const char* SAVED_DATA_KEY = "install_referrer_json";

}  // namespace

void InstallRefererData::Describe(engine::Type<InstallRefererData>& type) {
    // These names are the keys of the stored JSON, so renaming one cuts off records that are
    // already saved.
    type.Field("name", &InstallRefererData::name);
    type.Field("medium", &InstallRefererData::medium);
    type.Field("source", &InstallRefererData::source);
}

InstallRefererData InstallRefererData::ParseAndSave(const std::string& referrer) {
    InstallRefererData data;
    // Unescaping comes first, so that a referrer whose separators are themselves escaped, as in
    // utm_source%3Da%26utm_medium%3Db, still splits into pairs.
    for (const std::string& pair : engine::Split(engine::Uri::Unescape(referrer), '&')) {
        const std::vector<std::string> pieces = engine::Split(pair, '=');
        if (pieces.size() < 2) continue;
        if (pieces[0] == "utm_campaign") data.name = pieces[1];
        if (pieces[0] == "utm_medium") data.medium = pieces[1];
        if (pieces[0] == "utm_source") data.source = pieces[1];
    }
    // Saved even when no known key was found, and each call replaces the record before it.
    SavedData::SetJSON(SAVED_DATA_KEY, engine::ToJson(data));
    return data;
}

std::optional<InstallRefererData> InstallRefererData::TryGetFromSavedData() {
    return engine::FromJsonStrictly<InstallRefererData>(SavedData::GetJSON(SAVED_DATA_KEY));
}

std::string InstallRefererData::ToString() const {
    return fmt::format("Name: '{}', medium: '{}', source: '{}'", name, medium, source);
}

void InstallTrackerData::Describe(engine::Type<InstallTrackerData>& type) {
    type.Field("source", &InstallTrackerData::source);
    type.Field("referrer", &InstallTrackerData::referrer);
    type.Field("keyword", &InstallTrackerData::keyword);
    type.Field("target", &InstallTrackerData::target);
    type.Field("timestamp", &InstallTrackerData::timestamp);
}

InstallTrackerData InstallTrackerData::FromHere(std::string keyword, std::string target, std::string referrer) {
    const int version = SystemUtils::ConvertVersionStringToCode(engine::Application::Version());
    return {
        .source =
            fmt::format("{};{};{};{}", SystemUtils::GetBundleID(), version, ABTesting::test_id, ABTesting::variant_id),
        .referrer = std::move(referrer),
        .keyword = std::move(keyword),
        .target = std::move(target),
        .timestamp = static_cast<std::int64_t>(TimeUtils::UnixTime()),
    };
}

int InstallTrackerData::SourceNumber(std::size_t index) const {
    const std::vector<std::string> pieces = engine::Split(source, ';');
    // A piece that is absent or not a number gives 0, as index 0 does for a bundle id.
    return index < pieces.size() ? engine::ParseInt(pieces[index]).value_or(0) : 0;
}

}  // namespace rozized
