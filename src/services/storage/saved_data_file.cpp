#include "services/storage/saved_data_file.h"

#include <atomic>

#include "platform/core/background.h"
#include "platform/net/http.h"
#include "platform/net/uri.h"
#include "platform/storage/files.h"
#include "platform/storage/settings.h"
#include "services/logging/zent_logger.h"
#include "services/system/system_utils.h"

namespace rozized {
namespace {

namespace files = engine::files;
using engine::Node;

constexpr const char* kTemporaryName = "saved_data_temp.json";
constexpr const char* kBackupName = "saved_data_backup.json";
constexpr std::array kNames = {SavedDataFile::kMainName, kTemporaryName, kBackupName};
constexpr const char* kWriteQueue = "saved data";
/// The file claims its room on the disk from the first day on.
constexpr std::size_t kPaddedLength = 100000;
constexpr int ERROR_LIMIT = 5;

int errorCount = 0;
const engine::SettingKey kReportAddress("api.address");

/// What leaves the device names files only from the data folder on, never the player's own folders.
std::string WithoutFolders(std::string message) {
    for (const std::string& folder :
         {engine::Application::PersistentDataPath(), engine::Application::Options().dataDir}) {
        if (!folder.empty()) message = engine::ReplaceAll(message, folder + "/", "");
    }
    if (const char* home = std::getenv("HOME"); home && *home && std::string_view(home) != "/") {
        message = engine::ReplaceAll(message, home, "~");
    }
    return message;
}

/// Logged, and told to the error-report service.
void Report(const std::string& text,
            void (*log)(std::string_view, std::string_view, ZentLogger::Context) = ZentLogger::Log) {
    log(text, "", nullptr);
    const std::string message = WithoutFolders(text);
    const std::string host = kReportAddress.Get();
    if (host.empty() || errorCount >= ERROR_LIMIT) return;
    ++errorCount;
    engine::Http::Send(
        {.url = fmt::format("{}/v3/insert/temp_event?title=test&bundle_id={}&param1=saved_data_error_v2"
                            "&param2=error_message&event_data={}",
                            host, engine::Uri::Escape(SystemUtils::GetBundleID()), engine::Uri::Escape(message)),
         .largestBody = 4096});
}

std::string Format(const SavedData::Pairs& pairs) {
    std::vector<std::string> entries;
    for (const auto& [key, value] : pairs) {
        entries.push_back(
            fmt::format("\n\t\t{{\n\t\t\t\"k\":{},\n\t\t\t\"v\":{}\n\t\t}}", Node(key).ToJson(), Node(value).ToJson()));
    }
    std::string text = "{\n\t\"pairs\":[" + engine::Join(entries, ",") + "\n\t]\n}";
    if (const std::size_t length = engine::Utf16Length(text); length < kPaddedLength) {
        text += '\n' + std::string(kPaddedLength - length - 1, ' ');
    }
    return text;
}

/// The file's form: {"pairs":[{"k":"...","v":"..."},...]}.
struct StoredPair {
    static void Describe(engine::Type<StoredPair>& type) {
        type.Field("k", &StoredPair::k);
        type.Field("v", &StoredPair::v);
    }
    std::string k;
    std::string v;
};

struct StoredPairs {
    static void Describe(engine::Type<StoredPairs>& type) { type.Field("pairs", &StoredPairs::pairs); }
    std::vector<StoredPair> pairs;
};

/// Null, with the cause in `error`, for a text that is not JSON or holds a value of another kind than this program
/// writes (a text where the list belongs, a number for a key): such a file is damaged, and another is read instead.
std::optional<SavedData::Pairs> Parse(const std::string& text, std::string& error) {
    std::optional<StoredPairs> stored = engine::FromJsonStrictly<StoredPairs>(text, &error);
    if (!stored) return std::nullopt;
    // A key given twice keeps its first place and its last value, as it would with look-ups, without the cost of one
    // look-up per key in a long file.
    std::vector<std::pair<std::string, std::string>> entries;
    std::unordered_map<std::string, std::size_t> places;
    for (StoredPair& pair : stored->pairs) {
        const auto [place, isNew] = places.try_emplace(pair.k, entries.size());
        if (isNew) {
            entries.emplace_back(std::move(pair.k), std::move(pair.v));
        } else {
            entries[place->second].second = std::move(pair.v);
        }
    }
    SavedData::Pairs pairs;
    for (auto& [key, value] : entries) pairs.Append(std::move(key), std::move(value));
    return pairs;
}

/// At every moment one of the three files holds the old or the new pairs. Answers with what went wrong, if anything.
std::string Replace(const std::string& folder, const std::string& text) try {
    const std::string main = folder + "/" + SavedDataFile::kMainName;
    const std::string temporary = folder + "/" + kTemporaryName;
    files::WriteAtomically(temporary, text, files::Flush::ToDisk);

    const std::optional<std::string> written = files::Read(temporary);
    if (!written) return "SavedData::IsJsonFileValid: saved data doesn't exists";
    if (std::string error; !Parse(*written, error)) return "SavedData::IsJsonFileValid: " + error;

    if (files::IsFile(main)) {
        files::Rename(main, folder + "/" + kBackupName);
        files::Rename(temporary, main, files::Flush::ToDisk);
    } else {
        files::WriteAtomically(main, text, files::Flush::ToDisk);
    }
    return "";
} catch (const files::Error& error) {
    return fmt::format("SavedData::Save: {}", error.what());
}

}  // namespace

std::optional<SavedData::Pairs> SavedDataFile::Read(const std::string& path) {
    const std::optional<std::string> text = files::Read(path);
    if (!text) return std::nullopt;
    std::string error;
    std::optional<SavedData::Pairs> pairs = Parse(*text, error);
    if (!pairs)
        Report(fmt::format("SavedData::GetSavedData: Failed To read {} {}", path, error), ZentLogger::LogWarning);
    return pairs;
}

std::optional<SavedData::Pairs> SavedDataFile::ReadFolder(const std::string& folder) {
    for (const char* name : kNames) {
        if (std::optional<SavedData::Pairs> pairs = Read(folder + "/" + name)) return pairs;
    }
    return std::nullopt;
}

void SavedDataFile::Write(const std::string& folder, const SavedData::Pairs& pairs, std::function<void()> onFailed) {
    // On a slow disk a backlog does not grow: a write that a newer one has overtaken is left out.
    [[clang::no_destroy]] static std::map<std::string, std::atomic<int>> newestWrites;
    std::atomic<int>& newest = newestWrites[folder];
    const auto error = std::make_shared<std::string>();
    engine::Background::Run(
        kWriteQueue,
        [folder, pairs, error, &newest, number = ++newest] {
            if (number == newest) *error = Replace(folder, Format(pairs));
        },
        [error, onFailed] {
            if (error->empty()) return;
            Report(*error, ZentLogger::LogError);
            if (onFailed) onFailed();
        });
}

void SavedDataFile::WaitForWrites() { engine::Background::Wait(kWriteQueue); }

std::string SavedDataFile::Text(const SavedData::Pairs& pairs) { return Format(pairs); }

void SavedDataFile::Delete(const std::string& folder) {
    WaitForWrites();
    for (const char* name : kNames) {
        if (files::Remove(folder + "/" + name)) ZentLogger::Log(fmt::format("Data cleared from {}", name));
    }
}

void SavedDataFile::ResetErrorCount() { errorCount = 0; }

}  // namespace rozized
