#pragma once

#include "services/storage/saved_data.h"

namespace rozized {

/// The three files behind SavedData: the main one, the temporary one that replaces it, and the backup.
class SavedDataFile {
public:
    static constexpr const char* kMainName = "saved_data.json";

    /// Null when the file is missing, or damaged, which is reported.
    static std::optional<SavedData::Pairs> Read(const std::string& path);
    /// The first of the folder's three files that can be read.
    static std::optional<SavedData::Pairs> ReadFolder(const std::string& folder);
    /// In the background, after the writes queued before it. `onFailed` runs on the main thread.
    static void Write(const std::string& folder, const SavedData::Pairs& pairs, std::function<void()> onFailed = {});
    static void WaitForWrites();
    /// What the main file holds for these pairs.
    static std::string Text(const SavedData::Pairs& pairs);
    static void Delete(const std::string& folder);

    /// Allows the next few errors to be reported to the maker's server again.
    static void ResetErrorCount();
};

}  // namespace rozized
