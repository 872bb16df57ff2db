#pragma once

#include <deque>
#include <optional>

namespace engine {

// What a finger leaves behind when it lets go of something that it was sliding: the thing goes on by itself and
// slows down. Either the last frames of the swipe give a distance that a tween covers (`SwipeTracker`,
// `GlideDuration`), or the speed at the release dies away frame by frame (`Coast`).

/// Remembers how far a finger went in each of the last frames, so that a swipe can glide on after the release.
class SwipeTracker {
public:
    struct Travel {
        float time = 0;
        float distance = 0;
    };

    /// Adds a frame. A finger that has rested for longer than `restLimit` seconds ends the swipe: the frames are
    /// forgotten, and this is false while it goes on resting.
    bool Record(float seconds, float distance, float restLimit);
    void Clear() { frames.clear(); }
    /// The newest frames together, back to where they first cover `window` seconds (all, if they never do).
    Travel Recent(float window) const;

private:
    static constexpr std::size_t MAX_FRAMES = 200;

    std::deque<Travel> frames;
    float restingFor = 0;
};

/// How long a glide over `distance` takes: `scale / |distance|`, kept between `shortest` and `longest`. None for a
/// glide of less than half a unit, which is too short to show.
std::optional<float> GlideDuration(float distance, float scale, float shortest, float longest);

/// One frame of a glide that dies away: answers how far `speed` carries in `seconds`, then slows it, so that each
/// second keeps `keptAfterASecond` of it. A speed of `restingSpeed` or less has stopped: it goes nowhere and becomes 0.
float Coast(float& speed, float seconds, float keptAfterASecond, float restingSpeed);

}  // namespace engine
