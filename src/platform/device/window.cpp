/*
 * Runs the main loop and turns SDL events into calls on Input, Keyboard and Application. Run
 * handles the waiting events before each frame, so the frame sees the input that came before it;
 * while paused it only waits for events. Mouse and finger positions both pass through ToScreen,
 * which measures them from the lower left corner of the centred picture. The mouse flag and the
 * finger map record what is pressed, so that numbers do not clash and stray releases are dropped.
 */
#include "platform/device/window.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "platform/core/application.h"
#include "platform/input/input.h"
#include "platform/input/keyboard.h"
#include "platform/render/gpu/context.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

constexpr float kNarrowest = 4.0f / 3;
/// What is sold as 21:9 is a little wider.
constexpr float kWidest = 2.4f;
constexpr int kMouseFinger = 0;
constexpr int kUsualFrameRate = 60;
constexpr int kPausedPollMilliseconds = 100;

SDL_Window& Open(const std::string& title, Vec2i size, bool fullscreen) {
    // Without this hint SDL would also report a touch as mouse events, and one tap would press
    // twice. The next one lets the click that focuses the window count as a press too.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    return gpu::OpenWindow(title, size, fullscreen);
}

Clock::duration FrameInterval() {
    // A target of zero or less means 60, which also keeps the division below from dividing by
    // zero.
    const int rate = Application::TargetFrameRate() > 0 ? Application::TargetFrameRate() : kUsualFrameRate;
    return Clock::duration(std::chrono::seconds(1)) / rate;
}

}  // namespace

Window::Window(const std::string& title, Vec2i size, bool fullscreen) : window(Open(title, size, fullscreen)) {
    SDL_SetWindowMinimumSize(&window, 320, 240);
    SDL_GL_SetSwapInterval(1);
}

Vec2i Window::PictureSize() const {
    const Vec2 pixels = gpu::WindowPixels();
    // At most one side is cut. A window of 3000 x 1000 gives 2400 x 1000, one of 1000 x 1000 gives
    // 1000 x 750, and 1920 x 1080 stays whole.
    return {std::min(pixels.x, std::ceil(pixels.y * kWidest)), std::min(pixels.y, std::ceil(pixels.x / kNarrowest))};
}

void Window::Run() {
    Clock::time_point lastFrame = Clock::now();
    while (!Application::IsQuitRequested()) {
        SDL_Event event;
        if (Application::IsPaused()) {
            // Waiting with a limit spares the processor and still lets the loop look at the quit
            // request about ten times a second.
            if (SDL_WaitEventTimeout(&event, kPausedPollMilliseconds)) Handle(event);
            continue;
        }
        while (SDL_PollEvent(&event)) Handle(event);
        // An event handled just now may have paused or ended the application, and then no further
        // frame may run.
        if (Application::IsPaused() || Application::IsQuitRequested()) continue;

        // Taken before the frame, so the work and the swap count towards the interval. At 60
        // frames a second the loop sleeps until about 15.8 ms after this moment, or not at all if
        // the frame took longer.
        const Clock::time_point now = Clock::now();
        Application::RunFrame(std::chrono::duration<double>(now - lastFrame).count(), true);
        lastFrame = now;
        SDL_GL_SwapWindow(&window);
        // A little short of the interval, so that a display which paces the frames itself keeps the lead.
        std::this_thread::sleep_until(now + FrameInterval() * 0.95);
    }
    Application::Shutdown();
}

void Window::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:  // Also SIGINT and SIGTERM.
            return Application::RequestQuit();
        case SDL_WINDOWEVENT: return HandleWindowEvent(event.window.event);
        case SDL_MOUSEBUTTONDOWN:
            // The mouse starts no press while a finger is down.
            if (event.button.button != SDL_BUTTON_LEFT || !fingers.empty()) return;
            mouseDown = true;
            return Input::Press(kMouseFinger, MouseToScreen(event.button.x, event.button.y));
        case SDL_MOUSEMOTION:
            if (mouseDown) Input::Move(kMouseFinger, MouseToScreen(event.motion.x, event.motion.y));
            return;
        case SDL_MOUSEBUTTONUP:
            // The exchange passes on a release only for a press that was sent, so one that arrives
            // after a loss of focus does nothing.
            if (event.button.button == SDL_BUTTON_LEFT && std::exchange(mouseDown, false)) Input::Release(kMouseFinger);
            return;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return HandleFinger(event);
        case SDL_TEXTINPUT: return Keyboard::Type(event.text.text);
        case SDL_KEYDOWN: return HandleKey(event.key.keysym.sym, event.key.keysym.mod);
        default: break;
    }
}

void Window::HandleKey(int symbol, int modifiers) {
    switch (symbol) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Keyboard::Press((modifiers & KMOD_SHIFT) != 0 ? Key::LineBreak : Key::Return);
        case SDLK_BACKSPACE: return Keyboard::Press(Key::Backspace);
        case SDLK_DELETE: return Keyboard::Press(Key::Delete);
        case SDLK_LEFT: return Keyboard::Press(Key::Left);
        case SDLK_RIGHT: return Keyboard::Press(Key::Right);
        case SDLK_HOME: return Keyboard::Press(Key::Home);
        case SDLK_END: return Keyboard::Press(Key::End);
        case SDLK_ESCAPE: return Keyboard::Press(Key::Escape);
        case SDLK_TAB: return Keyboard::Press(Key::Tab);
        default: break;
    }
}

void Window::HandleWindowEvent(int kind) {
    switch (kind) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: return Application::SetScreenSize(PictureSize());
        case SDL_WINDOWEVENT_MINIMIZED:
            // Losing focus ends every drag, so that what the pause saves is at rest.
            Application::SetFocused(false);
            return Application::SetPaused(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: return Application::SetPaused(false);
        case SDL_WINDOWEVENT_FOCUS_GAINED: return Application::SetFocused(true);
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // Emptying both records makes later motion and release events of these presses find
            // nothing.
            mouseDown = false;
            fingers.clear();
            Input::ReleaseAll();
            return Application::SetFocused(false);
        default: break;
    }
}

void Window::HandleFinger(const SDL_Event& event) {
    // A touchpad reports fingers too, but not where they are on the screen.
    if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    const Vec2 position = ToScreen({event.tfinger.x, event.tfinger.y});
    if (event.type == SDL_FINGERDOWN) {
        // Takes the lowest free number, leaving 0 to the mouse while its button is down. With 0
        // and 2 in use, a new finger gets 1.
        int number = mouseDown ? kMouseFinger + 1 : 0;
        while (std::ranges::any_of(fingers, [&](const auto& finger) { return finger.second == number; })) ++number;
        fingers[event.tfinger.fingerId] = number;
        return Input::Press(number, position);
    }
    const auto finger = fingers.find(event.tfinger.fingerId);
    if (finger == fingers.end()) return;
    // The move comes first because Release carries no position, and the finger may have lifted
    // somewhere new.
    Input::Move(finger->second, position);
    if (event.type == SDL_FINGERUP) {
        Input::Release(finger->second);
        fingers.erase(finger);
    }
}

Vec2 Window::ToScreen(Vec2 fraction) const {
    const Vec2i pixels = gpu::WindowPixels();
    // SDL counts y downwards and the game upwards, hence the flip; then the margin beside the
    // picture is taken off. In a window of 1000 x 1000 with a picture of 1000 x 750, the centre
    // gives (500, 500) - (0, 125) = (500, 375). Points in the margins fall outside the picture's
    // range.
    return Vec2(fraction.x, 1 - fraction.y) * Vec2(pixels) - Vec2((pixels - PictureSize()) / 2);
}

Vec2 Window::MouseToScreen(int x, int y) const {
    Vec2i size;
    SDL_GetWindowSize(&window, &size.x, &size.y);
    // Mouse positions are in window units, which can differ from pixels, so they go through a
    // fraction of the window size. The half aims at the middle of the unit.
    return ToScreen((Vec2(x, y) + 0.5f) / Vec2(size));
}

}  // namespace engine
