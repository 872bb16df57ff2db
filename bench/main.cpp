#include <benchmark/benchmark.h>

#include <filesystem>

#include "platform/engine.h"
#include "platform/storage/files.h"
#include "scene/shipped_locations.h"

/// All benchmarks share one engine, started with an empty scene and a throw-away data folder.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    std::string dataDir = std::filesystem::temp_directory_path() / "rozized-bench-XXXXXX";
    engine::Application::Start({.dataDir = mkdtemp(dataDir.data()), .seed = 1, .startGame = false});
    rozized::RegisterShippedLocations();
    benchmark::RunSpecifiedBenchmarks();
    engine::Application::Shutdown();
    engine::files::Remove(dataDir);
}
