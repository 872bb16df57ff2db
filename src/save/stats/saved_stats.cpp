/*
 * Keeps integer and text statistics as two lists of name and value pairs, loaded as one record and
 * served from memory. Each getter and setter goes through Stats(), so a setter changes memory
 * alone, and the value reaches the disk at the next SaveStats. DataHandler makes those calls while
 * the game runs and when it quits; the shutdown hook then drops the lists, so that the next run
 * loads afresh.
 */
#include "save/stats/saved_stats.h"

#include <optional>

#include "platform/scene/singleton_behaviour.h"
#include "save/store/data_manager.h"

namespace rozized {
namespace {

constexpr std::string_view kFileName = "Saved_Stats";

template <class T>
struct StatsPair {
    static void Describe(engine::Type<StatsPair>& type) {
        type.Field("k", &StatsPair::k);
        type.Field("v", &StatsPair::v);
    }

    std::string k;
    T v{};
};

struct SavePairs {
    static void Describe(engine::Type<SavePairs>& type) {
        type.Field("intStats", &SavePairs::intStats);
        type.Field("stringStats", &SavePairs::stringStats);
    }

    std::vector<StatsPair<int>> intStats;
    std::vector<StatsPair<std::string>> stringStats;
};

/// Read at the first use in a run of the engine, from that run's data folder.
std::optional<SavePairs>& Loaded() {
    [[clang::no_destroy]] static std::optional<SavePairs> stats;
    return stats;
}

SavePairs& Stats() {
    std::optional<SavePairs>& stats = Loaded();
    // A load that finds nothing leaves empty lists that count as loaded, so it is not tried again
    // before the shutdown hook resets them.
    if (!stats) stats = DataManager::LoadData<SavePairs>(kFileName).value_or(SavePairs());
    return *stats;
}

// The quit has written them.
const engine::PhaseHook forgetAtShutdown(engine::Phase::Shutdown, [] { Loaded().reset(); });

template <class T>
T Get(const std::vector<StatsPair<T>>& pairs, const std::string& name, const T& fallback) {
    const auto found = std::ranges::find(pairs, name, &StatsPair<T>::k);
    return found == pairs.end() ? fallback : found->v;
}

template <class T>
void Set(std::vector<StatsPair<T>>& pairs, const std::string& name, T value) {
    // Finds the same first match as Get, so with duplicate names both use one pair. A new name is
    // appended with a default value, then assigned.
    const auto found = std::ranges::find(pairs, name, &StatsPair<T>::k);
    (found == pairs.end() ? pairs.emplace_back(name) : *found).v = std::move(value);
}

}  // namespace

int SavedStats::GetInt(const std::string& statName, int fallback) { return Get(Stats().intStats, statName, fallback); }

std::string SavedStats::GetString(const std::string& statName, const std::string& fallback) {
    return Get(Stats().stringStats, statName, fallback);
}

void SavedStats::SetInt(const std::string& statName, int value) { Set(Stats().intStats, statName, value); }

void SavedStats::SetString(const std::string& statName, std::string value) {
    Set(Stats().stringStats, statName, std::move(value));
}

// Stats() loads the file if nothing has yet, so an early save does not replace it with empty
// lists.
void SavedStats::SaveStats() { DataManager::SaveData(kFileName, Stats()); }

/// Writes the statistics now and then, on pause and on quit.
class DataHandler : public engine::SingletonBehaviour<DataHandler> {
private:
    static constexpr float SECONDS_BETWEEN_SAVES = 1000;

    void OnCreate() override {
        SingletonBehaviour::OnCreate();
        // A second instance stops here, before it starts a timer of its own.
        if (!IsInstance()) return;
        engine::Scenes::MakePersistent(GetEntity());
        engine::CallRepeating(this, SECONDS_BETWEEN_SAVES, SECONDS_BETWEEN_SAVES, SavedStats::SaveStats);
    }
    void OnPause(bool paused) override {
        if (paused) SavedStats::SaveStats();
    }
    void OnQuit() override { SavedStats::SaveStats(); }
};

ENGINE_REGISTER(DataHandler);

}  // namespace rozized
