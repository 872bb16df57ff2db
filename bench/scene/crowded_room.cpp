/*
 * Measures a room of star items: creating it, running its frames without drawing, and drawing it.
 * Room puts the items under one camera entity, so destroying that root clears them all. The frame
 * benchmarks call PickUpAnItem once before DragForAFrame, which only moves the finger and relies
 * on an item already following it. The width grows with the count, so 1000 and 10000 items are
 * equally dense.
 */
#include <benchmark/benchmark.h>

#include "drawn_frames.h"
#include "platform/assets/content.h"
#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"

namespace engine {
namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kItems = 1000;
constexpr int kManyItems = 10000;
/// Three screens for each thousand items.
constexpr float kWidthPerItem = 3 * 51.2f / kItems;

/// The star is scaled to 64 pixels at 1280x720.
constexpr const char* kItemTemplate = R"(
SortingGroup:
Body: {kinematic: false}
BoxCollider: {size: [2.56, 2.56]}
children:
  Back: {scale: 2.46, SpriteRenderer: {sprite: particles/star, color: "#FFC94D"}}
  Front: {scale: 2.46, SpriteRenderer: {sprite: particles/sparkle, order: 1}}
  Ground: {layer: Obstacle, BoxCollider: {size: [2, 0.4], offset: [0, -1.2]}}
  Overlap: {layer: Overlap, BoxCollider: {size: [2, 2]}}
)";

// Keeps its entity under the finger during a drag: x and y come from the pointer, while z stays as
// it was.
class FollowFinger : public Component, public PointerHandler {
    void OnDrag(const PointerEvent& event) override {
        GetEntity().SetPosition(Vec3(Camera::Main()->ScreenToWorld(event.position), Position().z));
    }
};

/// A camera, and items scattered around it.
class Room {
public:
    explicit Room(int items) : root(InstantiateYaml("Camera:")) {
        // Static, so that the template is defined once however many rooms are built.
        static const Template<> item = [] {
            Content::Define("templates/CrowdItem.yaml", kItemTemplate);
            return Template<>("CrowdItem");
        }();
        // The same seed for each room gives the same scatter for the same count, which keeps runs
        // comparable.
        Random::Seed(1);
        // Each item adds 0.1536 units of width, so 1000 items lie between -76.8 and 76.8, and
        // 10000 between -768 and 768.
        const float halfWidth = items * kWidthPerItem / 2;
        for (int i = 0; i < items; ++i) {
            const Vec2 at{Random::Range(-halfWidth, halfWidth), Random::Range(-13.0f, 13.0f)};
            item.Instantiate({.parent = &root, .position = Vec3(at, 10 * at.y)});
        }
    }
    ~Room() {
        Input::ReleaseAll();
        DestroyNow(root);
        Application::RunFrame(kFrame);
    }

    void PickUpAnItem() {
        Entity& held = *root.Children().front();
        // The scattered items have depths from -130 to 130, as z is ten times their height. At
        // -200 this one lies in front of them, so the press in the middle of the view reaches it
        // and not a neighbour.
        held.SetPosition({0, 0, -200});
        held.GetComponent<Body>()->SetKinematic(true);
        held.AddComponent<FollowFinger>();
        Input::Press(0, Camera::Main()->WorldToScreen({0, 0}));
        // Lets the press be handled in a frame of its own before the finger starts to move.
        Application::RunFrame(kFrame);
    }
    void DragForAFrame(bool draw) {
        const float time = Time::Now();
        Input::Move(0, Camera::Main()->WorldToScreen({20 * std::sin(time), 10 * std::sin(time * 1.3f)}));
        Application::RunFrame(kFrame, draw);
    }

private:
    Entity& root;
};

void Create(benchmark::State& state, int items) {
    for (auto _ : state) {
        // Held in an optional so that reset() can tear the room down while the clock is stopped; a
        // plain local would be destroyed in the timed part.
        std::optional<Room> room(items);
        Application::RunFrame(Time::FixedDelta());
        state.PauseTiming();
        room.reset();
        state.ResumeTiming();
    }
}

void PlainFrame(benchmark::State& state, int items) {
    Room room(items);
    room.PickUpAnItem();
    // The first move after the press is left out of the time.
    room.DragForAFrame(false);
    for (auto _ : state) room.DragForAFrame(false);
}

void DrawnFrame(benchmark::State& state) {
    Room room(kItems);
    room.PickUpAnItem();
    TimeDrawnFrames(state, [&] { room.DragForAFrame(true); });
}

BENCHMARK_CAPTURE(Create, usual, kItems)->Name("CrowdedRoom/Create")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Create, many, kManyItems)->Name("CrowdedRoom/Create10000")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PlainFrame, usual, kItems)->Name("CrowdedRoom/Frame")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PlainFrame, many, kManyItems)->Name("CrowdedRoom/Frame10000")->Unit(benchmark::kMillisecond);
BENCHMARK(DrawnFrame)->Name("CrowdedRoom/DrawnFrame")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace engine
