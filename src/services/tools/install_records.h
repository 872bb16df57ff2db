#pragma once

#include "platform/engine.h"

namespace rozized {

/// The campaign that led to the install from the store.
struct InstallRefererData {
    static void Describe(engine::Type<InstallRefererData>& type);

    /// Reads the store's query text, and saves the result.
    static InstallRefererData ParseAndSave(const std::string& referrer);
    static std::optional<InstallRefererData> TryGetFromSavedData();
    std::string ToString() const;

    std::string name;
    std::string medium;
    std::string source;
};

/// The note that one of the maker's apps leaves when it sends the player to install another.
struct InstallTrackerData {
    static void Describe(engine::Type<InstallTrackerData>& type);

    /// A note from this game, made now.
    static InstallTrackerData FromHere(std::string keyword, std::string target, std::string referrer);

    std::string SourceBundleId() const { return source.substr(0, source.find(';')); }
    int SourceVersion() const { return SourceNumber(1); }
    int SourceABTestId() const { return SourceNumber(2); }
    int SourceABTestVariantId() const { return SourceNumber(3); }

    /// Bundle id, version code, A/B test and variant, joined by ';'.
    std::string source;
    std::string referrer;
    std::string keyword;
    std::string target;
    /// Seconds since 1970.
    std::int64_t timestamp = 0;

private:
    int SourceNumber(std::size_t index) const;
};

}  // namespace rozized
