#pragma once

#include "platform/engine.h"

namespace rozized {

/// Small persistent values: flags, counters and remembered choices. They are written to saved_data.json a second after
/// a change, and mirrored in the preferences, which answer only when none of the files can be read. Main thread only.
class SavedData {
public:
    using Pairs = engine::OrderedMap<std::string, std::string>;
    /// When a change is written. A value that one act changes together with records (a balance and the note it paid
    /// for, a flag that a thing was given and the thing) goes WithRecords: it reads at once, and is written with the
    /// next save of records that takes in the values that wait (DataManager::Batch::TakeInSavedValues), never before.
    enum Timing { Soon, WithRecords };

    /// Loads the store and counts a new session; running it again starts over from the files.
    static void Init();
    /// Once the engine has shut down: the store is read again, from the persistent folder of the next start.
    static void Forget();
    /// Counts play time and saves when that is due.
    static void Update();

    /// Runs Init if nobody has.
    static bool HasKey(const std::string& key);
    static int GetInt(const std::string& key, int fallback = 0);
    static double GetDouble(const std::string& key, double fallback = 0);
    static std::string GetString(const std::string& key, const std::string& fallback = "");
    static std::string GetJSON(const std::string& key, const std::string& fallback = "") {
        return GetString(key, fallback);
    }
    static void SetInt(const std::string& key, int value, Timing timing = Soon);
    static void SetDouble(const std::string& key, double value);
    static void SetString(const std::string& key, const std::string& value, Timing timing = Soon);
    static void SetJSON(const std::string& key, const std::string& json, Timing timing = Soon) {
        SetString(key, json, timing);
    }
    static void DeleteKey(const std::string& key);

    /// Queues a write of the store.
    static void Save();
    /// Writes these pairs in place of the store and takes the launch values from them; false when they lack one.
    static bool Save(const Pairs& snapshot);
    /// Queues a write to a sub-folder of the persistent folder.
    static void Export(const std::string& folder = "");
    /// Deletes the files and all preferences, and empties the store.
    static void Clear();
    static void WaitForWrites();
    /// Null when the file is missing or damaged.
    static std::optional<Pairs> ReadSavedData(const std::string& path);

    /// The main file with every value, those that wait for records too, for a save of records to write; null while
    /// none waits. The writes queued before are done first, so that none of them lands after it.
    static std::optional<std::pair<std::string, std::string>> FileWithWaitingValues();
    /// Once that save has gone in: the values that waited are on file.
    static void WaitingValuesWentIn();

    static void SetAutosaveTimeout(double seconds) { autosave_timeout = seconds; }
    static void SetAutosaveState(bool enabled) { autosave_enabled = enabled; }

    // The launch values, which only this class writes.
    static inline bool initialized = false;
    static inline bool first_run = false;
    static inline std::string player_id;
    static inline int session_num = 0;
    /// Seconds over all sessions.
    static inline double total_play_time = 0;
    /// Seconds since 1970.
    static inline double first_launch_timestamp = 0;
    static inline int first_launch_version_code = 0;
    static inline int last_launch_version_code = 0;

private:
    static std::optional<std::string> Find(const std::string& key);
    static void MarkModified();
    static void BeginFirstRun();
    static void ReadLaunchValues();
    static void StoreLaunchValues();
    static void WriteAndFlush(const Pairs& content);
    /// What the file is to hold: the values, but those that wait for records as the file has them.
    static Pairs OnFile();
    static void Unstage(const std::string& key);

    static inline Pairs pairs;
    /// The values that wait for records, with what the file holds for each meanwhile (none when it has no such key).
    static inline engine::OrderedMap<std::string, std::optional<std::string>> waiting;
    static inline bool autosave_enabled = true;
    static inline double autosave_timeout = 1;
    static inline bool has_modifications = false;
    static inline double time_since_first_modification = 0;
};

}  // namespace rozized
