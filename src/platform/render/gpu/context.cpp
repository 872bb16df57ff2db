/*
 * Brings up SDL video and the OpenGL ES 3 context that drawing goes to, by one of two routes:
 * OpenWindow for a visible window, or RequireContext for a hidden one that only carries a context.
 * Both end in CreateContext, which sets hasContext; only OpenWindow sets shownWindow, which
 * HasWindow and WindowPixels go by. RequireContext does nothing once a context exists, but
 * OpenWindow does not look, so it has to run before the first RequireContext.
 */
#include "platform/render/gpu/context.h"

#include <SDL.h>

#include <stdexcept>

#include "platform/core/screen_size.h"

namespace engine::gpu {
namespace {

bool hasContext = false;
SDL_Window* shownWindow = nullptr;

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

SDL_Window& CreateContext(const std::string& title, Vec2i size, Uint32 flags) {
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                          flags | SDL_WINDOW_OPENGL);
    if (!window) Fail("Cannot open a window");
    if (!SDL_GL_CreateContext(window)) Fail("Cannot use OpenGL ES 3");
    hasContext = true;
    return *window;
}

}  // namespace

SDL_Window& OpenWindow(const std::string& title, Vec2i size, bool fullscreen) {
    // Without this folder there can be no Wayland, whose library would say so in a line of its own.
    if (!SDL_getenv("XDG_RUNTIME_DIR")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("No usable display");
    // With no display, SDL falls back on drivers that show nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver that was asked for by a hint is accepted even when it shows nothing.
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        throw std::runtime_error("No usable display");
    }
    const Uint32 mode = fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
    SDL_Rect room{};
    // When the usable bounds cannot be read, the size stays as it was asked for.
    if (!fullscreen && SDL_GetDisplayUsableBounds(0, &room) == 0) size = FitScreenSize(size, {room.w, room.h});
    SDL_Window& window = CreateContext(title, size, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | mode);
    shownWindow = &window;
    return window;
}

void RequireContext() {
    if (hasContext) return;
    // The override priority beats a driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("Cannot draw off the screen");
    CreateContext("", {1, 1}, SDL_WINDOW_HIDDEN);
}

bool HasWindow() { return shownWindow != nullptr; }

// Needs a shown window. On a high-density screen this is larger than the size the window was
// opened with.
Vec2i WindowPixels() {
    Vec2i size;
    SDL_GL_GetDrawableSize(shownWindow, &size.x, &size.y);
    return size;
}

}  // namespace engine::gpu
