#include <benchmark/benchmark.h>

#include "platform/assets/content.h"
#include "platform/core/background.h"
#include "save/items/savable_item.h"
#include "save/scene/savable_item_loader.h"
#include "save/scene/savable_items_manager.h"

namespace rozized {
namespace {

using namespace engine;

constexpr int kItems = 300;

void Enter(const std::string& scene) {
    Scenes::LoadNow(scene);
    Application::RunFrame(1.0 / 60);
}

/// A third of the items are trays, and each of those holds two others.
void EnterCrowdedRoom() {
    std::string list = "items:\n";
    for (int i = 0; i < kItems / 3; ++i) {
        const int column = i % 20;
        const int row = i / 20;
        list += fmt::format(
            "  - I_1003_0_Tray: {{at: [{}, {}], holds: [I_1001_0_Cup: [-1, 0.5], I_1009_0_Teapot: [1, 0.5]]}}\n",
            column * 3.8 - 36, row * 1.8 - 13);
    }
    Content::Define("defaults/CrowdedRoom.yaml", list);
    Content::Define("scenes/CrowdedRoom.yaml", "{extends: Location, backdrop: backdrops/cafe}");
    Content::Define("scenes/Nowhere.yaml", "children: {}");
    Enter("CrowdedRoom");
}

/// From nothing to the end of the first frame.
void Load(benchmark::State& state) {
    EnterCrowdedRoom();
    for ([[maybe_unused]] auto _ : state) {
        state.PauseTiming();
        Enter("Nowhere");
        state.ResumeTiming();
        Enter("CrowdedRoom");
    }
    if (SavableItemLoader::LoadedItems().size() != kItems) state.SkipWithError("Items are missing");
    Enter("Nowhere");
}
BENCHMARK(Load)->Name("Location/Load")->Unit(benchmark::kMillisecond)->UseRealTime();

/// The worst case: every item has moved, so every file is replaced.
void Save(benchmark::State& state) {
    EnterCrowdedRoom();
    float step = 0.1f;
    for ([[maybe_unused]] auto _ : state) {
        for (SavableItem* item : SavableItemLoader::LoadedItems()) {
            item->GetEntity().SetLocalPosition(item->GetEntity().LocalPosition() + Vec3(step, 0, 0));
        }
        step = -step;
        Application::SetPaused(true);
        Application::SetPaused(false);
        // Saves are seconds apart in play, by when the last one's files have been let go.
        state.PauseTiming();
        Application::RunFrame(1.0 / 60);
        Background::WaitForAll();
        state.ResumeTiming();
    }
    Enter("Nowhere");
}
BENCHMARK(Save)->Name("Location/Save")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace rozized
