#include <benchmark/benchmark.h>

#include "items/saving/savable_item.h"
#include "items/saving/savable_item_loader.h"
#include "items/saving/savable_items_manager.h"
#include "platform/assets/content.h"
#include "platform/core/background.h"

namespace rozized {
namespace {

using namespace engine;

constexpr int kItems = 300;
/// Ten times the items over ten times the width, which shows how the cost grows with the count alone.
constexpr int kManyItems = 3000;

void Enter(const std::string& scene) {
    Scenes::LoadNow(scene);
    Application::RunFrame(1.0 / 60);
}

/// A third of the items are trays, and each of those holds two others, in five rows across a room as wide as it
/// takes to keep them as close together whatever their number. Each number has a room of its own, since a room's
/// defaults are only taken up while it has no save.
void EnterCrowdedRoom(int items) {
    const std::string room = items == kItems ? "CrowdedRoom" : fmt::format("CrowdedRoom{}", items);
    const int widths = items / kItems;
    const int columns = 20 * widths;
    std::string list = "items:\n";
    for (int i = 0; i < items / 3; ++i) {
        const int column = i % columns;
        const int row = i / columns;
        list += fmt::format(
            "  - I_1003_0_Tray: {{at: [{}, {}], holds: [I_1001_0_Cup: [-1, 0.5], I_1009_0_Teapot: [1, 0.5]]}}\n",
            column * 3.8 - 36 * widths, row * 1.8 - 13);
    }
    Content::Define("defaults/" + room + ".yaml", list);
    Content::Define("scenes/" + room + ".yaml",
                    fmt::format("{{extends: Location, backdrop: backdrops/cafe, halfWidth: {}}}", 40 * widths));
    Content::Define("scenes/Nowhere.yaml", "children: {}");
    Enter(room);
}

/// From nothing to the end of the first frame.
void Load(benchmark::State& state, int items) {
    EnterCrowdedRoom(items);
    // The first entering copies the room's defaults, whose files are then put on the disk in the background: for
    // thousands, for longer than the first loads take, which would otherwise share the disk and the processor with it.
    Background::WaitForAll();
    const std::string room = Scenes::Active().Name();
    for ([[maybe_unused]] auto _ : state) {
        state.PauseTiming();
        Enter("Nowhere");
        state.ResumeTiming();
        Enter(room);
    }
    if (SavableItemLoader::LoadedItems().size() != std::size_t(items)) state.SkipWithError("Items are missing");
    Enter("Nowhere");
}
BENCHMARK_CAPTURE(Load, usual, kItems)->Name("Location/Load")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(Load, many, kManyItems)->Name("Location/Load3000")->Unit(benchmark::kMillisecond)->UseRealTime();

/// The worst case: every item has moved, so every file is replaced.
void Save(benchmark::State& state, int items) {
    EnterCrowdedRoom(items);
    // Entering copied the room's records, which are still being put on the disk, and a save waits for the one before
    // it to be there; in play the first save comes long after. Otherwise the first timed save alone would wait, which
    // weighs on a size that is saved once far more than on one that is saved many times.
    Background::WaitForAll();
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
BENCHMARK_CAPTURE(Save, usual, kItems)->Name("Location/Save")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(Save, many, kManyItems)->Name("Location/Save3000")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace rozized
