/*
 * Works out how something slides on after a finger lets go of it. SwipeTracker collects time and
 * distance frame by frame, and Recent adds up the newest of them. Coast needs no such history: it
 * is called once a frame with the same speed variable, which it lowers.
 */
#include "platform/motion/fling.h"

#include <cmath>

#include "platform/core/math.h"

namespace engine {

namespace {

constexpr float kShortestGlide = 0.5f;

}  // namespace

bool SwipeTracker::Record(float seconds, float distance, float restLimit) {
    restingFor = distance != 0 ? 0 : restingFor + seconds;
    if (restingFor > restLimit) {
        frames.clear();
        return false;
    }
    if (frames.size() > MAX_FRAMES) frames.pop_front();
    frames.push_back({seconds, distance});
    return true;
}

SwipeTracker::Travel SwipeTracker::Recent(float window) const {
    Travel recent;
    for (auto frame = frames.rbegin(); frame != frames.rend() && recent.time < window; ++frame) {
        recent.time += frame->time;
        recent.distance += frame->distance;
    }
    return recent;
}

std::optional<float> GlideDuration(float distance, float scale, float shortest, float longest) {
    if (std::abs(distance) < kShortestGlide) return std::nullopt;
    // The further the glide, the shorter it takes: a scale of 100 gives 2 seconds over a distance
    // of 50 and 1 second over 100, before the limits.
    return Clamp(scale / std::abs(distance), shortest, longest);
}

float Coast(float& speed, float seconds, float keptAfterASecond, float restingSpeed) {
    if (std::abs(speed) <= restingSpeed) {
        speed = 0;
        return 0;
    }
    const float step = speed * seconds;
    // The power makes the loss fit the frame's length: with 0.25 kept after a second, half a
    // second keeps 0.5, and two such frames keep 0.25 again.
    speed *= std::pow(keptAfterASecond, seconds);
    return step;
}

}  // namespace engine
