#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "platform/core/math.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

/// The desktop window: it feeds the application its input and its frames. The mouse is finger 0.
class Window {
public:
    /// Throws std::runtime_error, with a line for the user, when there is no usable display.
    Window(const std::string& title, Vec2i size, bool fullscreen);

    /// The part of the window that the game fills, in pixels: all of it between 4:3 and 21:9, else its middle.
    Vec2i PictureSize() const;
    /// Gives the started application frames until the window is closed or the process is told to end, and then shuts
    /// it down.
    void Run();

private:
    void Handle(const SDL_Event& event);
    void HandleWindowEvent(int kind);
    void HandleFinger(const SDL_Event& event);
    void HandleKey(int symbol, int modifiers);
    /// `fraction` runs from (0, 0) at the window's top left to (1, 1).
    Vec2 ToScreen(Vec2 fraction) const;
    Vec2 MouseToScreen(int x, int y) const;

    SDL_Window& window;
    bool mouseDown = false;
    /// The finger numbers that the game knows, by the system's ids.
    std::map<std::int64_t, int> fingers;
};

}  // namespace engine
