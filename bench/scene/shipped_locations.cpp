#include "shipped_locations.h"

#include <benchmark/benchmark.h>

#include "drawn_frames.h"
#include "foundation/scenes/scene_names.h"
#include "platform/engine.h"
#include "platform/render/gpu/gpu.h"

namespace rozized {
namespace {

using engine::Application;

constexpr double kFrame = 1.0 / 60;

void DrawFrame() {
    Application::RunFrame(kFrame, true);
    engine::gpu::Finish();
}

/// The start scene brings the services, and the default records of all locations.
void StartOnce() {
    [[maybe_unused]] static const bool started = [] {
        Application::RunPhase(engine::Phase::BeforeFirstScene);
        engine::Scenes::LoadNow(engine::EnumName(SceneNames::_Start));
        Application::RunPhase(engine::Phase::AfterFirstScene);
        for (int i = 0; i < 60; ++i) DrawFrame();
        return true;
    }();
}

void Enter(const std::string& scene) {
    StartOnce();
    engine::Scenes::LoadNow(scene);
    DrawFrame();
}

/// From the map to the end of the location's first drawn frame, the first time this process shows it.
void FirstVisit(benchmark::State& state, const std::string& scene) {
    Enter(engine::EnumName(SceneNames::MainMap));
    for ([[maybe_unused]] auto _ : state) Enter(scene);
}

void DrawnFrame(benchmark::State& state, const std::string& scene) {
    Enter(scene);
    engine::TimeDrawnFrames(state, [] { Application::RunFrame(kFrame, true); });
}

/// From the map to the end of the location's first drawn frame, on a later visit.
void Change(benchmark::State& state, const std::string& scene) {
    Enter(scene);
    for ([[maybe_unused]] auto _ : state) {
        state.PauseTiming();
        Enter(engine::EnumName(SceneNames::MainMap));
        state.ResumeTiming();
        Enter(scene);
    }
}

}  // namespace

void RegisterShippedLocations() {
    // First, so that each is the first visit of its location.
    for (const SceneNames scene : engine::EnumValues<SceneNames>()) {
        if (!IsAreaScene(scene)) continue;
        const std::string name = engine::EnumName(scene);
        benchmark::RegisterBenchmark(fmt::format("Shipped/FirstVisit/{}", name).c_str(), FirstVisit, name)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->Iterations(1);
    }
    for (const SceneNames scene : engine::EnumValues<SceneNames>()) {
        if (!IsAreaScene(scene)) continue;
        const std::string name = engine::EnumName(scene);
        for (const auto& [kind, function] : {std::pair("DrawnFrame", &DrawnFrame), std::pair("Change", &Change)}) {
            benchmark::RegisterBenchmark(fmt::format("Shipped/{}/{}", kind, name).c_str(), function, name)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
        }
    }
}

}  // namespace rozized
