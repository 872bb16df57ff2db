/*
 * Scatters 300 items over a room, presses a finger on one more cup and times frames while the
 * finger carries it from side to side. The room is put into the scene that is already open, so the
 * benchmark clears that scene's roots itself at the end.
 */
#include <benchmark/benchmark.h>

#include "items/drag/item_draggable.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"

namespace rozized {
namespace {

using namespace engine;

/// One frame, without drawing, of a cup being dragged to and fro across 300 cups, plates and trays.
void DragFrame(benchmark::State& state) {
    constexpr double kFrame = 1.0 / 60;
    InstantiateYaml("{extends: Location, children: {Hud: remove, Managers: {SavableItemsManager: remove}}}");
    const ItemDraggable::Template kinds[] = {ItemDraggable::Template("I_1001_0_Cup"),
                                             ItemDraggable::Template("I_1002_0_Plate"),
                                             ItemDraggable::Template("I_1003_0_Tray")};
    for (int index = 0; index < 300; ++index) {
        kinds[index % 3].Instantiate({.position = Vec3(Random::Range(-17.0f, 17.0f), Random::Range(-13.0f, -5.0f), 0)});
    }
    // Stands at height 4, well above the others, which lie between -13 and -5, so that the press
    // at 4.5 finds this cup.
    const ItemDraggable& cup = kinds[0].Instantiate({.position = Vec3(0, 4, 0)});
    Application::RunFrame(kFrame);
    Input::Press(0, Camera::Main()->WorldToScreen({0, 4.5f}));
    for (int frame = 0; frame < 20; ++frame) Application::RunFrame(kFrame);

    for ([[maybe_unused]] auto _ : state) {
        Input::Move(0, Camera::Main()->WorldToScreen({16 * std::sin(Time::Now() * 2), -9}));
        Application::RunFrame(kFrame);
    }
    if (!cup.IsDragging()) state.SkipWithError("The cup was not being dragged");

    Input::ReleaseAll();
    Application::RunFrame(kFrame);
    // Walks a copy of the list, since destroying a root changes the scene's own.
    for (Entity* root : std::vector(Scenes::Active().Roots())) DestroyNow(*root);
}
BENCHMARK(DragFrame)->Name("Location/DragFrame")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rozized
