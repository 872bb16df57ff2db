#include "platform/render/frame.h"

#include "platform/core/application.h"
#include "platform/render/batcher.h"
#include "platform/render/camera.h"
#include "platform/render/gpu/context.h"
#include "platform/render/gpu/gpu.h"
#include "platform/render/render_target.h"
#include "platform/storage/files.h"

namespace engine {
namespace {

/// What lies over all cameras mostly repeats from frame to frame, as what a camera draws does.
[[clang::no_destroy]] gpu::Batches overlayBatches;

/// A null screen is the window.
void DrawFrame(const RenderTarget* screen) {
    const std::vector<Camera*> cameras = Camera::All();
    // What no camera covers is black, unless the first camera on the screen fills it all anyway.
    const auto first = std::ranges::find_if(cameras, [](const Camera* camera) { return !camera->Target(); });
    if (first == cameras.end() || !(*first)->Clears()) Batcher(screen, Mat4(1)).Clear(Color::Black());
    for (const Camera* camera : cameras) camera->Render(camera->Target() ? camera->Target().get() : screen);
    Batcher overlay(screen, Mat4(1), &overlayBatches);
    Frame::OnDrawOverlay.Raise(overlay);
}

const RenderTarget& OffscreenScreen() {
    static std::optional<RenderTarget> screen;
    if (!screen || screen->Size() != Application::ScreenSize()) screen.emplace(Application::ScreenSize());
    return *screen;
}

const PhaseHook drawHook(Phase::Draw, [] {
    DrawFrame(gpu::HasWindow() ? nullptr : &OffscreenScreen());
    gpu::EndFrame();
});

}  // namespace

std::shared_ptr<Texture> Frame::Capture() {
    DrawFrame(&OffscreenScreen());
    return OffscreenScreen().ReadPixels();
}

void Screenshot(const std::string& path) { files::WriteAtomically(path, Frame::Capture()->ToPng()); }

}  // namespace engine
