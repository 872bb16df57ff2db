#pragma once

#include "targets.h"

namespace rozized::drive {

/// Runs frames on the simulated clock, each as long as the last SetFrameSeconds asked: 1/60 s at first.
void Wait(float seconds);
void WaitOneFrame();
/// How long each frame of the clock lasts from here on, as on a device that draws slowly.
void SetFrameSeconds(float seconds);
/// The frames of the present length that make up that time.
int FramesIn(float seconds);

/// Moves fingers as a hand would, through the engine's real input.
class Fingers {
public:
    void Down(int finger, const Target& target);
    /// The camera follows when the finger carries something towards a place in the world.
    void Move(int finger, const Target& target, float seconds, bool scroll = true);
    void Up(int finger);

    void Tap(const Target& target);
    /// Rests for a moment at both ends, so that things are picked up and nothing is thrown.
    void Drag(const Target& from, const Target& to, float seconds);
    /// Lets go at full speed.
    void Flick(const Target& from, const Target& to);

private:
    engine::Vec2& PositionOf(int finger);

    std::map<int, engine::Vec2> positions;
};

/// Random taps, drags and pauses with five fingers, mostly on things that can be touched.
/// Returns the seconds that it has played.
float PlayLikeAMonkey(float seconds, std::uint64_t seed, const std::function<bool()>& shouldStop);

}  // namespace rozized::drive
