#include <benchmark/benchmark.h>

#include "platform/engine.h"
#include "platform/storage/files.h"
#include "services/storage/saved_data_file.h"

namespace rozized {
namespace {

constexpr int kKeys = 80000;

/// The key-value file of the game with as many keys as a long life of play might leave, in its own format.
void ReadSavedData(benchmark::State& state) {
    SavedData::Pairs pairs;
    for (int i = 0; i < kKeys; ++i) pairs.Append(fmt::format("key_{}", i), std::to_string(i));
    const std::string folder = engine::Application::PersistentDataPath() + "/bench";
    SavedDataFile::Write(folder, pairs);
    SavedDataFile::WaitForWrites();
    for ([[maybe_unused]] auto _ : state) {
        benchmark::DoNotOptimize(SavedDataFile::ReadFolder(folder));
    }
    engine::files::Remove(folder);
}
BENCHMARK(ReadSavedData)->Name("SavedData/Read80000Keys")->Unit(benchmark::kMillisecond)->UseRealTime();

/// A settings file of as many keys, half of them in nested maps.
void ParseSettings(benchmark::State& state) {
    std::string text;
    for (int i = 0; i < kKeys / 2; ++i) text += fmt::format("key_{}: value {}\n", i, i);
    text += "nested:\n";
    for (int i = 0; i < kKeys / 2; ++i) text += fmt::format("  key_{}: '#{:06x}'\n", i, i);
    for ([[maybe_unused]] auto _ : state) {
        std::string error;
        benchmark::DoNotOptimize(engine::Node::ParseYaml(text, {"settings.yaml", 1}, &error));
    }
}
BENCHMARK(ParseSettings)->Name("Settings/Parse80000Keys")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace rozized
