#pragma once

#include <deque>

#include "platform/skeleton/playback.h"
#include "platform/skeleton/rig.h"

namespace engine {

/// Plays the clips of a rig on numbered tracks; a higher track overrides the lower ones where it has keys.
/// The functions that take a clip's name throw for an unknown one.
class TrackPlayer : public PlaybackEvents {
public:
    explicit TrackPlayer(const Rig& rig) : rig(rig) {}
    ~TrackPlayer();
    TrackPlayer(const TrackPlayer&) = delete;
    TrackPlayer& operator=(const TrackPlayer&) = delete;

    /// Null for an idle track. A one-shot that has finished stays current.
    PlaybackPtr Current(int track) const;

    /// Replaces what the track plays, and drops its queue.
    PlaybackPtr Set(int track, std::string_view clip, bool loop = false);
    PlaybackPtr Set(int track, const Clip& clip, bool loop = false);
    /// Starts `delay` after the last one queued has reached its end (a loop, the end of its turn); at once on an idle
    /// track.
    PlaybackPtr Add(int track, std::string_view clip, bool loop = false, float delay = 0);
    PlaybackPtr Add(int track, const Clip& clip, bool loop = false, float delay = 0);
    // The track fades out, and is idle afterwards.
    PlaybackPtr SetEmpty(int track, float mixDuration);
    PlaybackPtr AddEmpty(int track, float mixDuration, float delay = 0);
    /// Makes the track idle at once.
    void Clear(int track);
    void ClearAll();

    /// Moves time on and tells the listeners.
    void Advance(float seconds);
    void Apply(Pose& pose) const;

private:
    struct Notice {
        /// Null for a named event.
        Event<Playback&> PlaybackEvents::* kind;
        PlaybackPtr playback;
        const ClipEvent* event = nullptr;
    };

    const Clip& Require(std::string_view clip) const;
    PlaybackPtr Replace(PlaybackPtr playback);
    PlaybackPtr Enqueue(PlaybackPtr playback, float delay);
    void MakeCurrent(const PlaybackPtr& playback);
    void Run(const PlaybackPtr& playback, float seconds);
    void RunFade(Playback& playback, float seconds);
    bool TryStartSuccessor(std::size_t track);
    void RetireFaded(std::size_t track);
    /// Ends the playback and all that fades out under it.
    void Retire(PlaybackPtr& playback);
    void Deliver();
    static void ApplyMixed(const Playback& playback, Pose& pose, std::size_t depth);

    const Rig& rig;
    std::vector<PlaybackPtr> tracks;
    std::deque<Notice> notices;
    bool delivering = false;
};

}  // namespace engine
