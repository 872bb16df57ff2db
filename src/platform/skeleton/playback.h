#pragma once

#include "platform/core/event.h"
#include "platform/skeleton/clip.h"

namespace engine {

class Playback;

/// Stays readable, and harmless to write, after the playback has left its track.
using PlaybackPtr = std::shared_ptr<Playback>;

/// What can be heard of one playback, or of all those of a TrackPlayer. Listeners may do anything to the player.
struct PlaybackEvents {
    /// It has become the current one of its track.
    Event<Playback&> OnStart;
    /// It has passed a named event of its clip.
    Event<Playback&, const ClipEvent&> OnEvent;
    /// It has reached the end of its clip; for a loop, on each turn. Never after something has replaced it.
    Event<Playback&> OnComplete;
    /// Another one has taken its place, a queued successor too.
    Event<Playback&> OnInterrupt;
    /// It has faded out and no longer shows. One that was dropped from a queue never starts and never ends.
    Event<Playback&> OnEnd;
};

/// One run of a clip on a track. The public fields may be changed at any time.
class Playback : public PlaybackEvents, public std::enable_shared_from_this<Playback> {
public:
    Playback(int track, const Clip& clip, bool loop) : loop(loop), track(track), clip(clip) {}

    int Track() const { return track; }
    const Clip& GetClip() const { return clip; }
    const std::string& Name() const { return clip.name; }
    float Duration() const { return clip.duration; }
    bool IsEmpty() const { return &clip == &Clip::Empty(); }
    /// It has reached its clip's end at least once.
    bool IsComplete() const { return completedOnce || time >= clip.duration; }
    /// What is queued behind it, or has followed it from the queue.
    const PlaybackPtr& Next() const { return next; }

    /// From 0 to the duration; a loop starts at 0 again on each turn.
    float Time() const { return time; }
    /// Jumps there without firing the events in between.
    void SetTime(float seconds);

    bool loop = false;
    float timeScale = 1;
    /// How strongly it overrides the tracks below.
    float alpha = 1;
    /// How long it takes to blend in.
    float mixDuration = 0;

private:
    friend class TrackPlayer;

    float MixProgress() const { return mixTime >= mixDuration ? 1 : mixTime / mixDuration; }

    int track;
    const Clip& clip;
    float time = 0;
    /// The first of the clip's events that has not fired in this turn.
    std::size_t nextEvent = 0;
    bool completedOnce = false;
    /// Resting at the clip's end, as it has been for `overtime`.
    bool finished = false;
    float overtime = 0;
    /// After the predecessor has finished.
    float delay = 0;
    bool replaced = false;
    float mixTime = 0;
    PlaybackPtr fadingOut;
    PlaybackPtr next;
};

}  // namespace engine
