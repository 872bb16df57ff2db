#pragma once

#include <chrono>

namespace engine {

/// All times are in seconds and stand still within a frame, so that a simulated run repeats exactly.
class Time {
public:
    using WallClock = std::chrono::system_clock;

    /// Game time since start-up: follows the time scale.
    static float Now();
    static float Delta();
    static float SmoothDelta();
    static float UnscaledNow();
    /// Capped at a third of a second, like Delta, so that a stall does not make things jump.
    static float UnscaledDelta();
    /// Time since start-up with no cap and no scale.
    static double Real();
    /// The frame time with no cap and no scale.
    static float RealDelta();
    static constexpr float FixedDelta() { return 0.02f; }
    static int Frame();

    static float Scale();
    static void SetScale(float scale);

    /// The date and time. Safe on any thread.
    static WallClock::time_point Wall();
    /// Detaches the wall clock from the system's: it reads `now`, and runs on with the frames.
    static void SetWall(WallClock::time_point now);

private:
    friend class Application;
    static void Advance(double seconds);
    /// Back to the start-up, at the scale of 1; the wall clock runs on.
    static void Restart();
};

}  // namespace engine
