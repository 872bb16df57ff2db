#pragma once

#include <string>

#include "platform/core/math.h"

struct SDL_Window;

namespace engine::gpu {

/// Opens the process's one window and makes its context current; both last as long as the process. Throws
/// std::runtime_error, with a line for the user, when there is no display or no OpenGL ES 3.
SDL_Window& OpenWindow(const std::string& title, Vec2i size, bool fullscreen);
/// Opens a context off the screen unless there is one already.
void RequireContext();
bool HasWindow();
Vec2i WindowPixels();

}  // namespace engine::gpu
