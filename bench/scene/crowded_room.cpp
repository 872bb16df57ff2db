#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "platform/assets/content.h"
#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/render/batcher.h"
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

class FollowFinger : public Component, public PointerHandler {
    void OnDrag(const PointerEvent& event) override {
        GetEntity().SetPosition(Vec3(Camera::Main()->ScreenToWorld(event.position), Position().z));
    }
};

/// A camera, and items scattered around it.
class Room {
public:
    explicit Room(int items) : root(InstantiateYaml("Camera:")) {
        static const Template<> item = [] {
            Content::Define("templates/CrowdItem.yaml", kItemTemplate);
            return Template<>("CrowdItem");
        }();
        Random::Seed(1);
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
        held.SetPosition({0, 0, -200});
        held.GetComponent<Body>()->SetKinematic(true);
        held.AddComponent<FollowFinger>();
        Input::Press(0, Camera::Main()->WorldToScreen({0, 0}));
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
    room.DragForAFrame(false);
    for (auto _ : state) room.DragForAFrame(false);
}

void DrawnFrame(benchmark::State& state) {
    Room room(kItems);
    room.PickUpAnItem();
    room.DragForAFrame(true);
    gpu::Finish();
    const int callsBefore = Batcher::DrawCalls();
    // The time is the mean of the frames; the middle frame is kept beside it, as the drawing alone is measured by.
    std::vector<double> frames;
    frames.reserve(state.max_iterations);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        room.DragForAFrame(true);
        gpu::Finish();
        frames.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["draw calls"] = {double(Batcher::DrawCalls() - callsBefore), benchmark::Counter::kAvgIterations};
    if (!frames.empty()) {
        std::ranges::nth_element(frames, frames.begin() + frames.size() / 2);
        state.counters["median ms"] = frames[frames.size() / 2];
    }
}

BENCHMARK_CAPTURE(Create, usual, kItems)->Name("CrowdedRoom/Create")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Create, many, kManyItems)->Name("CrowdedRoom/Create10000")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PlainFrame, usual, kItems)->Name("CrowdedRoom/Frame")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PlainFrame, many, kManyItems)->Name("CrowdedRoom/Frame10000")->Unit(benchmark::kMillisecond);
BENCHMARK(DrawnFrame)->Name("CrowdedRoom/DrawnFrame")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace engine
