/*
 * Keeps the game's saved values as text pairs in memory, with one copy in a file and another, the
 * mirror, in Preferences. Init picks the source to load, preferring the file. An ordinary set
 * changes memory and mirror at once and marks the file as behind; Save, or Update after a timeout,
 * writes it. Values set WithRecords stay in memory only, with their former values in waiting,
 * until FileWithWaitingValues has given out the text and WaitingValuesWentIn confirms it.
 */
#include "services/storage/saved_data.h"

#include "platform/device/kits.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "services/logging/zent_logger.h"
#include "services/storage/saved_data_file.h"
#include "services/system/system_utils.h"

namespace rozized {
namespace {

using engine::Preferences;

// These two keys are the store's own notes in Preferences, not game values, so a recovery from the
// mirror leaves them out.
constexpr const char* kHasMirrorKey = "PlayerPref_has_backup";
constexpr const char* kFolderKey = "android_persistentDataPath";

const std::string& Folder() { return engine::Application::PersistentDataPath(); }

void NoteRecovery(const char* cause) {
    engine::Node parameters = engine::Node::Map();
    parameters.Set("error_cause", cause);
    engine::EventKit::Instance()->LogEvent("saved_data_recovered", parameters);
}

std::string MakePlayerId(double timestamp) {
    constexpr std::string_view kSymbols = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    // The first three characters are the timestamp's milliseconds, so 1700000000.25 gives "250";
    // random symbols fill the id up to 16.
    std::string id = fmt::format("{:03}", static_cast<std::int64_t>(timestamp * 1000) % 1000);
    while (id.size() < 16) id += kSymbols[engine::Random::Index(kSymbols.size())];
    return id;
}

int CurrentVersionCode() { return SystemUtils::ConvertVersionStringToCode(engine::Application::Version()); }

// After the background writes, which may still be those of this store.
const engine::PhaseHook forgetAtShutdown(engine::Phase::Shutdown, SavedData::Forget, 150);

}  // namespace

void SavedData::Init() {
    // Writes still under way must end before the file is read.
    WaitForWrites();
    SavedDataFile::ResetErrorCount();
    has_modifications = false;
    waiting.clear();

    std::optional<Pairs> saved = SavedDataFile::ReadFolder(Folder());
    // With no folder noted yet, the fallback makes the two equal. After a move, the former folder
    // is read only if the present one gave nothing.
    if (const std::string former = Preferences::GetString(kFolderKey, Folder()); former != Folder()) {
        NoteRecovery("data_path_changed");
        if (!saved) saved = SavedDataFile::ReadFolder(former);
    }
    // Only after the comparison, which needs the folder of the previous run.
    Preferences::SetString(kFolderKey, Folder());

    const bool hasMirror = Preferences::GetString(kHasMirrorKey, "0") != "0";
    // A file without a single value is none: every write of the game holds the launch values.
    if (saved && saved->empty()) saved.reset();
    // A mirror without a readable file means lost data, not a new player, and leads to the
    // recovery below.
    first_run = !saved && !hasMirror;
    if (first_run) {
        pairs.clear();
        BeginFirstRun();
    } else if (saved) {
        // A file that reads whole answers for every key, so that the values always come from one write of them: the
        // mirror may be newer than the file by some keys, after a kill between the two.
        pairs = std::move(*saved);
        // The file came without its mirror, so the mirror is filled from it.
        if (!hasMirror) {
            for (const auto& [key, value] : pairs) Preferences::SetString(key, value);
        }
        ReadLaunchValues();
    } else {
        // Decides only which cause is reported; the recovery is the same for both.
        const bool exists = engine::files::IsFile(Folder() + "/" + SavedDataFile::kMainName);
        NoteRecovery(exists ? "file_parse_failed" : "file_does_not_exist");
        pairs.clear();
        for (auto& [key, value] : Preferences::Texts()) {
            if (key != kHasMirrorKey && key != kFolderKey) pairs.Append(std::move(key), std::move(value));
        }
        ReadLaunchValues();
    }

    // Comes after the launch values are read, so the member keeps the previous launch's version
    // while the store gets the current one. StoreLaunchValues leaves this key out for that reason.
    SetInt("last_launch_version_code", CurrentVersionCode());
    Preferences::SetString(kHasMirrorKey, "1");
    Save();
    initialized = true;
}

void SavedData::Forget() {
    WaitForWrites();
    initialized = first_run = has_modifications = false;
    pairs.clear();
    waiting.clear();
    player_id.clear();
    session_num = 0;
    total_play_time = first_launch_timestamp = 0;
    first_launch_version_code = last_launch_version_code = 0;
}

void SavedData::BeginFirstRun() {
    ZentLogger::Log("SavedData doesn't exist, creating new.");
    session_num = 1;
    total_play_time = 0;
    first_launch_timestamp = TimeUtils::UnixTime();
    first_launch_version_code = last_launch_version_code = CurrentVersionCode();
    player_id = MakePlayerId(first_launch_timestamp);
}

// Needs the pairs loaded, and must run once per start: a stored session of 4 becomes 5 here, and
// the next Save stores the 5.
void SavedData::ReadLaunchValues() {
    player_id = GetString("player_id");
    session_num = GetInt("session_num") + 1;
    total_play_time = GetInt("total_play_time");
    first_launch_timestamp = GetDouble("first_launch_timestamp");
    first_launch_version_code = GetInt("first_launch_version_code");
    last_launch_version_code = GetInt("last_launch_version_code");
}

void SavedData::StoreLaunchValues() {
    SetString("player_id", player_id);
    SetInt("session_num", session_num);
    // Stored in whole seconds, so 12.6 is saved as 13 and the next start goes on from there.
    SetInt("total_play_time", static_cast<int>(std::nearbyint(total_play_time)));
    SetDouble("first_launch_timestamp", first_launch_timestamp);
    SetInt("first_launch_version_code", first_launch_version_code);
}

void SavedData::Update() {
    const double delta = TimeUtils::capped_unscaled_delta_time();
    total_play_time += delta;
    if (!has_modifications) return;
    // Counts from the first unsaved change, not the latest, so a steady stream of changes cannot
    // put off the autosave.
    time_since_first_modification += delta;
    if (autosave_enabled && time_since_first_modification >= autosave_timeout) Save();
}

std::optional<std::string> SavedData::Find(const std::string& key) {
    if (const std::string* value = pairs.Find(key)) return *value;
    return std::nullopt;
}

bool SavedData::HasKey(const std::string& key) {
    if (!initialized) Init();
    return Find(key).has_value();
}

int SavedData::GetInt(const std::string& key, int fallback) {
    return engine::ParseInt(GetString(key)).value_or(fallback);
}

double SavedData::GetDouble(const std::string& key, double fallback) {
    const std::optional<std::string> text = Find(key);
    return text ? MathUtils::ParseDouble(*text, fallback) : fallback;
}

std::string SavedData::GetString(const std::string& key, const std::string& fallback) {
    return Find(key).value_or(fallback);
}

void SavedData::SetInt(const std::string& key, int value, Timing timing) {
    SetString(key, std::to_string(value), timing);
}
void SavedData::SetDouble(const std::string& key, double value) { SetString(key, fmt::to_string(value)); }

void SavedData::SetString(const std::string& key, const std::string& value, Timing timing) {
    if (timing == WithRecords) {
        // What the file holds meanwhile is what it held before the first of the changes that wait.
        if (!waiting.Contains(key)) waiting.Append(key, Find(key));
        // Neither the mirror nor the modified mark is touched, so this value alone starts no
        // autosave.
        pairs[key] = value;
        return;
    }
    // An ordinary set ends the waiting. With 10 on file, 20 waiting and 30 set now, a leftover
    // entry would make OnFile write the 10.
    Unstage(key);
    pairs[key] = value;
    Preferences::SetString(key, value);
    MarkModified();
}

void SavedData::DeleteKey(const std::string& key) {
    Unstage(key);
    pairs.Remove(key);
    Preferences::Remove(key);
    MarkModified();
}

void SavedData::Unstage(const std::string& key) { waiting.Remove(key); }

// Gives the pairs with each waiting change undone: if coins went from 10 to 25 WithRecords, memory
// says 25 and a Save still writes 10.
SavedData::Pairs SavedData::OnFile() {
    if (waiting.empty()) return pairs;
    Pairs content = pairs;
    for (const auto& [key, before] : waiting) {
        if (before) {
            content[key] = *before;
        } else {
            // No former value means that the key did not exist, so it must be absent from the
            // file, not empty.
            content.Remove(key);
        }
    }
    return content;
}

// Writes nothing itself: it gives the file's path and its full text, waiting values included, or
// null when none wait. Earlier writes are finished first, so that none is still under way on that
// path.
std::optional<std::pair<std::string, std::string>> SavedData::FileWithWaitingValues() {
    if (waiting.empty()) return std::nullopt;
    WaitForWrites();
    return std::pair(Folder() + "/" + SavedDataFile::kMainName, SavedDataFile::Text(pairs));
}

// Call only once that text is in the file. Nothing may be set WithRecords between the two calls,
// since everything waiting is mirrored and cleared here as if written.
void SavedData::WaitingValuesWentIn() {
    for (const auto& [key, before] : waiting) {
        if (const std::string* value = pairs.Find(key)) Preferences::SetString(key, *value);
    }
    waiting.clear();
}

void SavedData::MarkModified() {
    // The timer restarts only for the first change since the last save.
    if (!std::exchange(has_modifications, true)) time_since_first_modification = 0;
}

void SavedData::Save() {
    // First, so that the file holds the current session and play time.
    StoreLaunchValues();
    WriteAndFlush(OnFile());
}

bool SavedData::Save(const Pairs& snapshot) {
    const auto text = [&](const char* key) { return snapshot.Contains(key) ? snapshot.At(key) : ""; };
    const std::optional<int> session = engine::ParseInt(text("session_num"));
    const std::optional<int> playTime = engine::ParseInt(text("total_play_time"));
    // NAN tells a missing or unreadable timestamp from a real 0.
    const double firstLaunch = MathUtils::ParseDouble(text("first_launch_timestamp"), NAN);
    const std::optional<int> firstVersion = engine::ParseInt(text("first_launch_version_code"));
    // All five launch values are checked before a member changes, so a refused snapshot leaves the
    // store as it was.
    if (!snapshot.Contains("player_id") || !session || !playTime || std::isnan(firstLaunch) || !firstVersion) {
        ZentLogger::LogError("Failed parsing save parameters");
        ZentLogger::LogError("Failed saving data.");
        return false;
    }
    player_id = text("player_id");
    session_num = *session;
    total_play_time = *playTime;
    first_launch_timestamp = firstLaunch;
    first_launch_version_code = *firstVersion;
    // Memory and mirror take only the launch values; the other pairs of the snapshot go to the
    // file alone.
    StoreLaunchValues();
    WriteAndFlush(snapshot);
    return true;
}

void SavedData::WriteAndFlush(const Pairs& content) {
    // The write may end later than this call, so the mark is cleared at once and MarkModified goes
    // along for the writer to set it again.
    SavedDataFile::Write(Folder(), content, MarkModified);
    Preferences::Save();
    has_modifications = false;
}

void SavedData::Export(const std::string& folder) {
    if (!engine::files::StaysInside(folder)) return ZentLogger::LogError("Cannot export saved data to " + folder);
    // An empty folder means the data folder itself. Unlike Save, this includes the waiting values.
    SavedDataFile::Write(folder.empty() ? Folder() : Folder() + "/" + folder, pairs);
}

// The mirror's flag goes too, so a start after this is a first run unless something is saved
// before. The launch values stay in their members, and the next Save writes them again.
void SavedData::Clear() {
    SavedDataFile::Delete(Folder());
    Preferences::Clear();
    pairs.clear();
    waiting.clear();
}

void SavedData::WaitForWrites() { SavedDataFile::WaitForWrites(); }

std::optional<SavedData::Pairs> SavedData::ReadSavedData(const std::string& path) { return SavedDataFile::Read(path); }

}  // namespace rozized
