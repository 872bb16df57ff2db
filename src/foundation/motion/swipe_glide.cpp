/*
 * Keeps the recent frames of a swipe, sums them over a time window, and turns a glide's distance
 * into a duration.
 */
#include "foundation/motion/swipe_glide.h"

#include "platform/engine.h"

namespace rozized {

namespace {

constexpr float kShortestGlide = 0.5f;

}  // namespace

bool SwipeTracker::Record(float seconds, float distance, float restLimit) {
    restingFor = distance != 0 ? 0 : restingFor + seconds;
    // A rest beyond the limit drops the history, so old movement adds nothing to a later swipe.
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
    // Newest first; the frame that crosses the window counts whole, so the time returned can
    // exceed it.
    for (auto frame = frames.rbegin(); frame != frames.rend() && recent.time < window; ++frame) {
        recent.time += frame->time;
        recent.distance += frame->distance;
    }
    return recent;
}

std::optional<float> GlideDuration(float distance, float scale, float shortest, float longest) {
    // The distance is a divisor below, so a tiny one gives no glide. With a scale of 10, a
    // distance of -4 gives 2.5 before the limits.
    if (std::abs(distance) < kShortestGlide) return std::nullopt;
    return engine::Clamp(scale / std::abs(distance), shortest, longest);
}

}  // namespace rozized
