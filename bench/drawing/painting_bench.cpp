#include <benchmark/benchmark.h>

#include "platform/engine.h"
#include "platform/render/camera.h"
#include "platform/render/gpu/gpu.h"
#include "platform/render/render_target.h"
#include "platform/render/sprite_renderer.h"
#include "stations/drawing/drawing_surface.h"

namespace rozized {
namespace {

using namespace engine;

constexpr double kFrame = 1.0 / 60;

/// Where a stroke that loops over the surface is at a frame: about a third of a unit on from the last.
Vec2 StrokeAt(int frame, Vec2 reach) {
    const float t = frame * 0.1f;
    return reach * Vec2(std::sin(t), std::sin(t * 1.7f));
}

/// Draws what the camera sees into a small picture, which is enough to upload the painting, and waits for it.
class Upload {
public:
    Upload() : camera(InstantiateYaml("{position: [0, 0, -10], Camera: {enabled: false, size: 4}}")) {}
    ~Upload() { DestroyNow(camera); }
    void operator()() const {
        camera.GetComponent<Camera>()->Render(&target);
        gpu::Finish();
    }

private:
    Entity& camera;
    RenderTarget target{{64, 64}};
};

struct Surface {
    Vec2i pixels;
    float pixelsPerUnit;
    float radius;
    /// How far the stroke goes from the middle.
    Vec2 reach;
};

/// One frame of painting: the stamps of one step of the brush or finger, joined up as a stroke is, and the upload.
void Stroke(benchmark::State& state, Surface kind) {
    Entity& shown = InstantiateYaml("SpriteRenderer:");
    auto& renderer = *shown.GetComponent<SpriteRenderer>();
    DrawingSurface surface;
    surface.Clear(kind.pixels);
    surface.ShowOn(renderer, kind.pixelsPerUnit);
    const Upload upload;
    upload();
    Vec2 last = StrokeAt(0, kind.reach);
    int frame = 1;
    for (auto _ : state) {
        const Vec2 next = StrokeAt(frame++, kind.reach);
        DrawingSurface::StampAlong(last, next, [&](Vec2 at) {
            surface.DrawCircle(DrawingSurface::WorldToUV(renderer, at),
                               surface.WorldToPixels(renderer, Vec2(kind.radius)).x, Color::Black());
        });
        last = next;
        upload();
    }
    DestroyNow(shown);
    Application::RunFrame(kFrame);
}

// As the shipped board and canvas have them.
BENCHMARK_CAPTURE(Stroke, smartboard, Surface{{570, 275}, 50, 0.12f, {5, 2.5f}})
    ->Name("Painting/SmartboardFrame")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(Stroke, easel, Surface{{320, 260}, 100, 0.18f, {1.5f, 1.2f}})
    ->Name("Painting/EaselFrame")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace rozized
