#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/core/event.h"
#include "platform/core/math.h"

namespace engine {

/// The points at which systems outside any scene are run.
enum class Phase {
    // Once, at start-up.
    BeforeSplash,
    BeforeFirstScene,
    AfterFirstScene,
    // In each frame, in this order.
    FixedStep,        ///< Every 0.02 s of game time, after the components' OnFixedUpdate.
    Input,            ///< Before OnUpdate.
    Animation,        ///< After OnUpdate, routines and tweens.
    AfterLateUpdate,  ///< Layout, sound.
    Draw,             ///< Only in frames that are shown.
    // On request.
    CheckContent,  ///< Load whatever content the system has, and log each mistake as an error.
    Shutdown,      ///< After every object has been destroyed.
};

/// A constant of this type at namespace scope has `function` run in the phase, lowest `order` first.
struct PhaseHook {
    PhaseHook(Phase phase, void (*function)(), int order = 0);
};

struct LaunchOptions {
    /// Holds the persistent folder and the preferences; made when it is missing.
    std::string dataDir;
    std::string settingsFile;
    std::string link;
    Vec2i screenSize{1280, 720};
    std::optional<std::uint64_t> seed;
    /// No window and no sound card: frames come from a simulated clock.
    bool headless = true;
    /// Off in tests of single classes: no load-time hooks run and the scene is empty.
    bool startGame = true;
};

/// The running program. The window, the script driver or a test starts it and gives it its frames.
class Application {
public:
    /// Throws std::runtime_error, with a line for the user, when the data folder or the settings cannot be used.
    static void Start(const LaunchOptions& options);
    static void RunFrame(double seconds, bool draw = false);
    static void SetPaused(bool paused);
    static void SetFocused(bool focused);
    /// Raises pause and then quit, and destroys every object.
    static void Shutdown();

    /// Asks whoever gives the frames to shut down.
    static void RequestQuit();
    static bool IsQuitRequested();
    static bool IsShuttingDown();
    static bool IsPaused();

    static const LaunchOptions& Options();
    /// Where the game keeps its files.
    static const std::string& PersistentDataPath();
    /// The folder of the program, which also holds "content" and "baked".
    static const std::string& ProgramPath();
    static std::string Version();

    /// In pixels.
    static Vec2i ScreenSize();
    static void SetScreenSize(Vec2i size);
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    /// Has `function` run on the main thread at the start of the next frame. Safe on any thread.
    static void Post(std::function<void()> function);
    static void RunPhase(Phase phase);

    static inline Event<bool> OnPause;
    static inline Event<bool> OnFocus;
    static inline Event<> OnQuit;
    static inline Event<> OnScreenResized;
};

}  // namespace engine
