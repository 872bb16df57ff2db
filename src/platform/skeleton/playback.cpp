/*
 * Seeks within a clip: loops wrap the time, others clamp it, and events exactly at that time
 * remain due.
 */
#include "platform/skeleton/playback.h"

namespace engine {

void Playback::SetTime(float seconds) {
    time = loop && clip.duration > 0 ? Repeat(seconds, clip.duration) : Clamp(seconds, 0, clip.duration);
    nextEvent = std::ranges::lower_bound(clip.events, time, {}, &ClipEvent::time) - clip.events.begin();
    finished = false;
    overtime = 0;
}

}  // namespace engine
