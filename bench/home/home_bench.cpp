/*
 * Measures a home full of decor: loading it, saving it, dragging a sofa, scrolling the catalogue
 * and drawing it. Each benchmark starts with EnterFullHome, which also defines the empty scene
 * Nowhere, and ends by entering that scene. The saved decor comes back with the home, so a later
 * call only adds what is missing. The two that use a finger release it before they leave, since
 * input is shared with whatever runs next.
 */
#include <benchmark/benchmark.h>

#include "drawn_frames.h"
#include "dressup/grid/vertical_grid_infinite_scroll_view.h"
#include "home/catalogue/home_customization_ui_controller.h"
#include "home/decor/home_area_savable_component.h"
#include "home/decor/item_home_area.h"
#include "home/mode/home_area_manager.h"
#include "platform/assets/content.h"
#include "platform/core/background.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/widgets/scroll_view.h"

namespace rozized {
namespace {

using namespace engine;

constexpr double kFrame = 1.0 / 60;
constexpr int kDecor = 300;

// Loads the scene and runs three frames, so that callers find it past its first ones.
void Enter(const std::string& scene) {
    Scenes::LoadNow(scene);
    for (int frame = 0; frame < 3; ++frame) Application::RunFrame(kFrame);
}

/// The shipped home, filled up to the limit with chairs, tables and pictures that are saved.
void EnterFullHome() {
    // Has to be defined before a benchmark can leave the home for it.
    Content::Define("scenes/Nowhere.yaml", "children: {}");
    Enter("HomeAreaMain");
    const char* kinds[] = {"I_9006_0_Chair1", "I_9011_0_Table1", "I_9049_0_LandscapePicture"};
    // Counts on from what the home already holds: with 12 pieces standing, index runs from 12 to
    // 299 and 288 are added. With 300 or more, none are.
    for (int index = HomeAreaManager::Instance()->GetStaticItemsCount(); index < kDecor; ++index) {
        const char* kind = kinds[index % 3];
        // Index 14 leaves 2 when divided by 3, so it is a picture and hangs at height 4; chairs
        // and tables get a height between -13 and -6.
        const Vec3 at(Random::Range(-50.0f, 50.0f), index % 3 == 2 ? 4.0f : Random::Range(-13.0f, -6.0f), 0);
        auto& decor = Template<ItemHomeArea>(kind).Instantiate({.position = at});
        decor.UpdateSavableComponent(std::string(kind) + ".prefab");
    }
    Application::RunFrame(kFrame);
    // Pausing sets off the save. The wait below lets the writes end, so that they do not run on
    // into the timed part.
    Application::SetPaused(true);
    Application::SetPaused(false);
    Background::WaitForAll();
}

/// From nothing until the saved decor stands in the room again.
void HomeLoad(benchmark::State& state) {
    EnterFullHome();
    for ([[maybe_unused]] auto _ : state) {
        // The home is left with the clock stopped, so that each timed load starts from the empty
        // scene.
        state.PauseTiming();
        Enter("Nowhere");
        state.ResumeTiming();
        Scenes::LoadNow("HomeAreaMain");
        Application::RunFrame(kFrame);
    }
    // With fewer than 300 pieces after the last load, the times would be those of a smaller home.
    if (HomeAreaManager::Instance()->GetStaticItemsCount() < kDecor) state.SkipWithError("Decor is missing");
    Enter("Nowhere");
}
// Wall-clock time, since waiting and work on other threads do not show in this thread's processor
// time.
BENCHMARK(HomeLoad)->Name("Home/Load")->Unit(benchmark::kMillisecond)->UseRealTime();

/// Every piece has moved, so every record is replaced.
void HomeSave(benchmark::State& state) {
    EnterFullHome();
    float step = 0.1f;
    for ([[maybe_unused]] auto _ : state) {
        for (Entity* root : Scenes::Active().Roots()) {
            if (auto* saved = root->GetComponent<HomeAreaSavableComponent>()) {
                saved->UpdateLastValidPosition(root->Position() + Vec3(step, 0, 0));
            }
        }
        // Turning the step round makes each save differ from the one before, without the offsets
        // adding up over many rounds.
        step = -step;
        Application::SetPaused(true);
        Application::SetPaused(false);
        // The frame and the background writes are left out of the time, and the next save does not
        // run into the writes of this one.
        state.PauseTiming();
        Application::RunFrame(kFrame);
        Background::WaitForAll();
        state.ResumeTiming();
    }
    Enter("Nowhere");
}
BENCHMARK(HomeSave)->Name("Home/Save")->Unit(benchmark::kMillisecond)->UseRealTime();

/// One frame, without drawing, of a sofa dragged to and fro in the decorating mode among 300 pieces.
void HomeDragFrame(benchmark::State& state) {
    EnterFullHome();
    HomeAreaManager::Instance()->EnterCustomizationMode();
    auto& sofa = *Scenes::FindEntity("Sofa")->GetComponent<ItemHomeArea>();
    // Clear of the side panel, which covers the right of the view.
    sofa.GetEntity().SetPosition({Camera::Main()->Position().x - 8, -8, 0});
    // A second of game time for the view to settle, since the press below is worked out from where
    // the camera stands.
    for (int frame = 0; frame < 60; ++frame) Application::RunFrame(kFrame);
    const Vec2 press = Camera::Main()->WorldToScreen(Vec2(sofa.Position()) + Vec2(0, 1));
    Input::Press(0, press);
    Application::RunFrame(kFrame);
    // As the catalogue hands a piece to the finger that pulled it out.
    sofa.FollowPointer({.pointerId = 0, .position = press, .pressPosition = press});
    // FollowPointer may already have started the drag, so it is entered here only if not.
    if (!sofa.IsDragging()) sofa.EnterDraggingState();
    for (int frame = 0; frame < 30; ++frame) Application::RunFrame(kFrame);
    for ([[maybe_unused]] auto _ : state) {
        // The finger swings between 12 and 4 units left of the camera, which keeps it away from
        // the panel. The camera is read anew in each frame, so the path follows the view if it
        // moves.
        const float x = static_cast<float>(Camera::Main()->Position().x - 8 + 4 * std::sin(Time::Now() * 2));
        Input::Move(0, Camera::Main()->WorldToScreen({x, -9}));
        Application::RunFrame(kFrame);
    }
    // Has to be asked before the finger is released, as the drag depends on it.
    if (!sofa.IsDragging()) state.SkipWithError("The sofa was not being dragged");
    Input::ReleaseAll();
    Application::RunFrame(kFrame);
    Enter("Nowhere");
}
BENCHMARK(HomeDragFrame)->Name("Home/DragFrame")->Unit(benchmark::kMillisecond);

/// One frame, without drawing, of a finger scrolling the catalogue's grid up and down among 300 pieces.
void HomeScrollCatalogueFrame(benchmark::State& state) {
    EnterFullHome();
    HomeAreaManager::Instance()->EnterCustomizationMode();
    auto& catalogue = *HomeCustomizationUIController::Instance();
    catalogue.OpenCategory(RoomType::WallsFloors, DecorCategory::Wallpapers);
    for (int frame = 0; frame < 60; ++frame) Application::RunFrame(kFrame);
    const Rect grid = catalogue.InfiniteScrollView().GetScrollView().Viewport().WorldRect();
    const Vec2 start = grid.Center();
    Input::Press(0, start);
    for (int frame = 0; frame < 3; ++frame) Application::RunFrame(kFrame);
    const UiRect& content = catalogue.InfiniteScrollView().GetScrollView().Content();
    // Where the content stands before the finger moves; the loop keeps the farthest distance from
    // here.
    const float before = content.AnchoredPosition().y;
    float moved = 0;
    for ([[maybe_unused]] auto _ : state) {
        // The swing is 0.35 of the grid's height to either side of its centre, so the finger stays
        // inside: in a grid 10 high it goes 3.5 up and down, with the edges at 5.
        const float y = static_cast<float>(grid.Size().y * 0.35 * std::sin(Time::Now() * 3));
        Input::Move(0, start + Vec2(0, y));
        Application::RunFrame(kFrame);
        moved = std::max(moved, std::abs(content.AnchoredPosition().y - before));
    }
    // The library may first try a run of a few rounds, in which the finger hardly moves, so a grid
    // that stood still counts as an error only after more than ten.
    if (moved < 1 && state.iterations() > 10) state.SkipWithError("The grid did not scroll");
    Input::ReleaseAll();
    Application::RunFrame(kFrame);
    Enter("Nowhere");
}
BENCHMARK(HomeScrollCatalogueFrame)->Name("Home/ScrollCatalogueFrame")->Unit(benchmark::kMillisecond);

/// A drawn frame at 1280x720 of the home with 300 pieces, in play.
void HomeDrawnFrame(benchmark::State& state) {
    EnterFullHome();
    for (int frame = 0; frame < 30; ++frame) Application::RunFrame(kFrame, true);
    TimeDrawnFrames(state, [] { Application::RunFrame(kFrame, true); });
    Enter("Nowhere");
}
BENCHMARK(HomeDrawnFrame)->Name("Home/DrawnFrame")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace rozized
