#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "platform/engine.h"
#include "platform/render/gpu/gpu.h"
#include "platform/storage/files.h"
#include "scene/shipped_locations.h"

namespace {

constexpr std::string_view kFirstFrame = "--first-frame";

/// As a player launches the game, on that data folder: the real start-up, then its first drawn frame, which it tells
/// its parent of.
int ShowFirstFrame(const std::string& dataDir) {
    engine::Application::Start({.dataDir = dataDir, .seed = 1});
    engine::Application::RunFrame(1.0 / 60, true);
    engine::gpu::Finish();
    std::puts("drawn");
    std::fflush(stdout);
    engine::Application::Shutdown();
    return 0;
}

/// From the launch of the program to its first drawn frame; the first launch on the data folder copies the records.
void LaunchToFirstFrame(benchmark::State& state, const std::string& dataDir) {
    const std::string command = fmt::format("exec /proc/{}/exe {} '{}'", getpid(), kFirstFrame, dataDir);
    for ([[maybe_unused]] auto _ : state) {
        FILE* game = popen(command.c_str(), "r");
        char line[16] = {};
        if (!game || !std::fgets(line, sizeof line, game)) state.SkipWithError("the game drew no frame");
        state.PauseTiming();
        if (game) pclose(game);
        state.ResumeTiming();
    }
}

}  // namespace

/// All benchmarks share one engine, started with an empty scene and a throw-away data folder.
int main(int argc, char** argv) {
    if (argc == 3 && argv[1] == kFirstFrame) return ShowFirstFrame(argv[2]);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    std::string dataDir = std::filesystem::temp_directory_path() / "rozized-bench-XXXXXX";
    engine::Application::Start({.dataDir = mkdtemp(dataDir.data()), .seed = 1, .startGame = false});
    benchmark::RegisterBenchmark("Launch/FirstFrame", LaunchToFirstFrame, dataDir + "/launched")
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(5);
    rozized::RegisterShippedLocations();
    benchmark::RunSpecifiedBenchmarks();
    engine::Application::Shutdown();
    engine::files::Remove(dataDir);
}
