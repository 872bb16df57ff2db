/*
 * Keeps the game's clocks in shared variables that Advance moves together, so the frame times hold
 * still between its calls. A step of 1 s at scale 0.5 adds 1 to `real`, 1/3 to `unscaledNow` and
 * 1/6 to `now`.
 */
#include "platform/core/time.h"

#include <algorithm>
#include <atomic>

namespace engine {
namespace {

constexpr double kLongestFrame = 1.0 / 3;
constexpr float kSmoothing = 0.2f;

// The sums are doubles because a long-running float would lose small steps; the getters narrow
// only the result.
double now = 0, unscaledNow = 0, real = 0;
float delta = 0, unscaledDelta = 0, realDelta = 0, smoothDelta = 0, scale = 1;
int frame = 0;
/// Zero while the system's clock is in use.
std::atomic<Time::WallClock::rep> simulatedWall = 0;

}  // namespace

float Time::Now() { return static_cast<float>(now); }
float Time::Delta() { return delta; }
float Time::SmoothDelta() { return smoothDelta; }
float Time::UnscaledNow() { return static_cast<float>(unscaledNow); }
float Time::UnscaledDelta() { return unscaledDelta; }
double Time::Real() { return real; }
float Time::RealDelta() { return realDelta; }
int Time::Frame() { return frame; }
float Time::Scale() { return scale; }
// A negative scale becomes 0, which stops game time rather than reversing it.
void Time::SetScale(float value) { scale = std::max(value, 0.0f); }

Time::WallClock::time_point Time::Wall() {
    return simulatedWall == 0 ? WallClock::now() : WallClock::time_point(WallClock::duration(simulatedWall));
}

void Time::SetWall(WallClock::time_point time) { simulatedWall = time.time_since_epoch().count(); }

void Time::Restart() {
    now = unscaledNow = real = 0;
    delta = unscaledDelta = realDelta = smoothDelta = 0;
    scale = 1;
    frame = 0;
}

void Time::Advance(double seconds) {
    const double capped = std::min(seconds, kLongestFrame);
    ++frame;
    real += seconds;
    realDelta = static_cast<float>(seconds);
    unscaledNow += capped;
    now += capped * scale;
    unscaledDelta = static_cast<float>(capped);
    delta = static_cast<float>(capped * scale);
    // Moves a fifth of the way to the new delta: from 0.02 towards 0.12 gives 0.04. The first
    // frame has nothing to blend with.
    smoothDelta = frame == 1 ? delta : smoothDelta + (delta - smoothDelta) * kSmoothing;
    if (simulatedWall != 0) {
        // Uses the uncapped seconds, so a stall does not make the simulated date lag behind
        // `real`.
        simulatedWall += std::chrono::round<WallClock::duration>(std::chrono::duration<double>(seconds)).count();
    }
}

}  // namespace engine
