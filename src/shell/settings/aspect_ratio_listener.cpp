/*
 * Passes the engine's resize event on to registered callbacks as width over height; the first
 * registration hooks the engine, later ones only join the list.
 */
#include "shell/settings/aspect_ratio_listener.h"

#include "foundation/logging/log.h"

namespace rozized {
namespace {

engine::Event<float> aspectRatioChanged;

void OnScreenResized() {
    Log::Message("Resolution changed!", Colors::orange);
    aspectRatioChanged.Raise(AspectRatioListener::Current());
}

}  // namespace

float AspectRatioListener::Current() {
    const engine::Vec2 screen = engine::Application::ScreenSize();
    return screen.x / screen.y;
}

void AspectRatioListener::AddAspectChangeCallback(engine::Owner owner, std::function<void(float)> callback) {
    // A static local is initialised once, so the engine holds one handler however many callbacks
    // are added.
    [[maybe_unused]] static const auto listening =
        engine::Application::OnScreenResized.Add(engine::Owner::Process(), &OnScreenResized);
    aspectRatioChanged.Add(owner, std::move(callback));
}

void AspectRatioListener::RemoveAspectChangeCallback(engine::Owner owner) { aspectRatioChanged.RemoveAll(owner); }

}  // namespace rozized
