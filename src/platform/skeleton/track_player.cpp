/*
 * Runs one current playback per track, with a queue behind it through `next` and a chain of older
 * ones still blending out through `fadingOut`. Advance moves the times, starts successors that are
 * due and retires what is wholly covered; Apply then blends the result into a pose, from the
 * lowest track up. Changes of state only append to `notices`, and Deliver tells the listeners once
 * the state is consistent, since they may call back into the player.
 */
#include "platform/skeleton/track_player.h"

#include <fmt/format.h>

#include <utility>

namespace engine {
namespace {

/// Listeners that keep queueing clips of no length would otherwise hold the frame for ever.
constexpr int kMostHandOversPerFrame = 16;

}  // namespace

TrackPlayer::~TrackPlayer() {
    // What still fades out names the one that followed it as its next, which holds it in turn: part them, or neither
    // would ever go.
    for (const PlaybackPtr& current : tracks) {
        for (Playback* old = current ? current->fadingOut.get() : nullptr; old; old = old->fadingOut.get()) {
            old->next = nullptr;
        }
    }
}

PlaybackPtr TrackPlayer::Current(int track) const {
    return track >= 0 && track < std::ssize(tracks) ? tracks[track] : nullptr;
}

const Clip& TrackPlayer::Require(std::string_view clip) const {
    if (const Clip* found = rig.FindClip(clip)) return *found;
    throw std::invalid_argument(fmt::format("The rig '{}' has no clip '{}'", rig.Name(), clip));
}

PlaybackPtr TrackPlayer::Set(int track, std::string_view clip, bool loop) { return Set(track, Require(clip), loop); }

PlaybackPtr TrackPlayer::Set(int track, const Clip& clip, bool loop) {
    auto playback = std::make_shared<Playback>(track, clip, loop);
    // Only a track that is playing something gets the rig's default mix; on an idle one the
    // playback keeps the duration it was made with.
    if (Current(track)) playback->mixDuration = rig.DefaultMix();
    return Replace(std::move(playback));
}

PlaybackPtr TrackPlayer::Add(int track, std::string_view clip, bool loop, float delay) {
    return Add(track, Require(clip), loop, delay);
}

PlaybackPtr TrackPlayer::Add(int track, const Clip& clip, bool loop, float delay) {
    auto playback = std::make_shared<Playback>(track, clip, loop);
    if (Current(track)) playback->mixDuration = rig.DefaultMix();
    return Enqueue(std::move(playback), delay);
}

PlaybackPtr TrackPlayer::SetEmpty(int track, float mixDuration) {
    auto playback = std::make_shared<Playback>(track, Clip::Empty(), false);
    playback->mixDuration = mixDuration;
    return Replace(std::move(playback));
}

PlaybackPtr TrackPlayer::AddEmpty(int track, float mixDuration, float delay) {
    auto playback = std::make_shared<Playback>(track, Clip::Empty(), false);
    playback->mixDuration = mixDuration;
    return Enqueue(std::move(playback), delay);
}

void TrackPlayer::Clear(int track) {
    const PlaybackPtr current = Current(track);
    if (!current) return;
    current->replaced = true;
    current->next = nullptr;
    // Empties the track's slot and queues the end of all that was on it; the local `current` is a
    // pointer of its own.
    Retire(tracks[track]);
    Deliver();
}

void TrackPlayer::ClearAll() {
    // The size is read anew on each turn, because Clear runs listeners, and these may start a clip
    // on a further track.
    for (int track = 0; track < std::ssize(tracks); ++track) Clear(track);
}

PlaybackPtr TrackPlayer::Replace(PlaybackPtr playback) {
    if (playback->track < 0) throw std::invalid_argument("A track number cannot be negative");
    if (const PlaybackPtr current = Current(playback->track)) {
        // Deliver reads this mark to hold back completions of the old playback that are still
        // queued.
        current->replaced = true;
        current->next = nullptr;
    }
    MakeCurrent(playback);
    Deliver();
    return playback;
}

PlaybackPtr TrackPlayer::Enqueue(PlaybackPtr playback, float delay) {
    Playback* last = Current(playback->track).get();
    if (!last) return Replace(std::move(playback));
    while (last->next) last = last->next.get();
    // The delay counts from now if the last clip ended long ago: with 5 seconds of overtime and a
    // delay of 1, the new clip would otherwise start at once.
    last->overtime = 0;
    playback->delay = std::max(0.0f, delay);
    return last->next = std::move(playback);
}

void TrackPlayer::MakeCurrent(const PlaybackPtr& playback) {
    if (playback->track >= std::ssize(tracks)) tracks.resize(playback->track + 1);
    // The old playback moves under the new one with its own fade still attached, so interrupting a
    // blend does not cut it short.
    playback->fadingOut = std::exchange(tracks[playback->track], playback);
    if (playback->fadingOut) notices.push_back({&PlaybackEvents::OnInterrupt, playback->fadingOut});
    notices.push_back({&PlaybackEvents::OnStart, playback});
}

void TrackPlayer::Advance(float seconds) {
    for (const PlaybackPtr& current : tracks) {
        if (!current) continue;
        Run(current, seconds);
        RunFade(*current, seconds);
    }
    // Told only after the loop, since a listener that starts a clip may resize `tracks` under its
    // iterator.
    Deliver();
    for (std::size_t track = 0; track < tracks.size(); ++track) {
        // Delivering after each hand-over lets a listener queue the next clip in time for the same
        // frame.
        for (int i = 0; i < kMostHandOversPerFrame && TryStartSuccessor(track); ++i) Deliver();
        RetireFaded(track);
    }
    Deliver();
}

void TrackPlayer::Run(const PlaybackPtr& playback, float seconds) {
    Playback& run = *playback;
    const Clip& clip = run.clip;
    // A queued successor makes a loop finish at the end of its turn. A clip of no length counts as
    // a one-shot, or the loop below would never get past it.
    const bool repeats = run.loop && !run.next && clip.duration > 0;
    if (run.timeScale < 0) return run.SetTime(run.time + seconds * run.timeScale);
    if (run.finished && !repeats) {
        run.overtime += seconds;
        return;
    }
    // A finished playback stands at the clip's end, so one that is to repeat would complete again
    // at once without this.
    if (run.finished) run.SetTime(0);

    run.time += seconds * run.timeScale;
    // One long step may cover several turns: with a duration of 1, going from 0.9 to 2.2 completes
    // twice and leaves the time at 0.2. Events up to the end of a turn are queued before its
    // completion.
    while (true) {
        for (; run.nextEvent < clip.events.size() && clip.events[run.nextEvent].time <= run.time; ++run.nextEvent) {
            notices.push_back({nullptr, playback, &clip.events[run.nextEvent]});
        }
        if (run.time < clip.duration) return;
        run.completedOnce = true;
        notices.push_back({&PlaybackEvents::OnComplete, playback});
        if (!repeats) break;
        // Taking the duration off an infinite time leaves it infinite, and the loop would not end.
        run.time = std::isfinite(run.time) ? run.time - clip.duration : 0;
        run.nextEvent = 0;
    }
    run.finished = true;
    // The clip time past the end, turned back into seconds: with a duration of 1, a step of 0.3
    // from 0.9 at scale 2 reaches 1.5, which leaves 0.25. A scale of 0 must not be divided by.
    run.overtime = run.timeScale > 0 ? std::min(seconds, (run.time - clip.duration) / run.timeScale) : 0;
    run.time = clip.duration;
}

void TrackPlayer::RunFade(Playback& playback, float seconds) {
    playback.mixTime += seconds;
    if (Playback* old = playback.fadingOut.get()) {
        // What fades out moves on without queueing events or completions, and a finished one holds
        // its last pose.
        if (!old->finished) old->SetTime(old->time + seconds * old->timeScale);
        RunFade(*old, seconds);
    }
}

bool TrackPlayer::TryStartSuccessor(std::size_t track) {
    // This copy keeps the old playback alive, and with it the `next` that `successor` refers to,
    // while MakeCurrent swaps the track.
    const PlaybackPtr current = tracks[track];
    if (!current || !current->next || !current->finished || current->overtime < current->next->delay) return false;
    const PlaybackPtr& successor = current->next;
    const float late = current->overtime - successor->delay;
    MakeCurrent(successor);
    successor->mixTime = late;
    // The successor catches up on the time since it was due, so the length of a frame does not
    // shift a sequence. It may finish within that time and hand over in turn.
    Run(successor, late);
    return true;
}

void TrackPlayer::RetireFaded(std::size_t track) {
    for (Playback* playback = tracks[track].get(); playback; playback = playback->fadingOut.get()) {
        // A full mix hides everything beneath it, so the whole chain below ends here.
        if (playback->MixProgress() == 1) Retire(playback->fadingOut);
    }
    const Playback* current = tracks[track].get();
    // An empty clip leaves the track idle once its fade is over, unless something is queued behind
    // it.
    if (current && current->IsEmpty() && current->finished && !current->fadingOut && !current->next) {
        Retire(tracks[track]);
    }
}

void TrackPlayer::Retire(PlaybackPtr& playback) {
    if (!playback) return;
    // Deepest first, so the oldest playback's end is told first. The notice then holds the
    // playback until its listeners have heard it.
    Retire(playback->fadingOut);
    notices.push_back({&PlaybackEvents::OnEnd, std::exchange(playback, nullptr)});
}

void TrackPlayer::Deliver() {
    // What a listener causes is told after it has returned, by the loop that is already running.
    if (delivering) return;
    delivering = true;
    while (!notices.empty()) {
        // Taken out before anyone is told, as listeners may add to the queue.
        const Notice notice = std::move(notices.front());
        notices.pop_front();
        Playback& playback = *notice.playback;
        if (notice.event) {
            playback.OnEvent.Raise(playback, *notice.event);
            OnEvent.Raise(playback, *notice.event);
        } else if (notice.kind != &PlaybackEvents::OnComplete || !playback.replaced) {
            (playback.*notice.kind).Raise(playback);
            (this->*notice.kind).Raise(playback);
        }
    }
    delivering = false;
}

void TrackPlayer::Apply(Pose& pose) const {
    for (const PlaybackPtr& current : tracks) {
        if (current) ApplyMixed(*current, pose, 0);
    }
}

void TrackPlayer::ApplyMixed(const Playback& playback, Pose& pose, std::size_t depth) {
    const float progress = playback.MixProgress();
    if (progress == 1) return playback.clip.Apply(pose, playback.time, playback.alpha);

    // Both sides of the blend start from the tracks below, so a property that only one of them keys does not dip.
    static std::deque<Pose> scratch;
    // One pose for each depth of the chain. A deque keeps `old` valid when a deeper call adds
    // another. All players share it, so two threads must not apply at the same time.
    if (depth == scratch.size()) scratch.emplace_back();
    Pose& old = scratch[depth] = pose;
    // With nothing fading out, `old` stays the pose of the lower tracks, and the clip blends in
    // from that.
    if (playback.fadingOut) ApplyMixed(*playback.fadingOut, old, depth + 1);
    playback.clip.Apply(pose, playback.time, playback.alpha);
    for (std::size_t i = 0; i < pose.bones.size(); ++i) {
        const BonePose& from = old.bones[i];
        BonePose& to = pose.bones[i];
        to.position = LerpUnclamped(from.position, to.position, progress);
        // Turns back from the target by the part of the turn still to go: with a difference of 20
        // and a progress of 0.25, by 15.
        if (to.rotation != from.rotation) to.rotation -= DeltaAngle(from.rotation, to.rotation) * (1 - progress);
        to.scale = LerpUnclamped(from.scale, to.scale, progress);
    }
    for (std::size_t i = 0; i < pose.colors.size(); ++i) {
        pose.colors[i] = LerpUnclamped(old.colors[i], pose.colors[i], progress);
    }
}

}  // namespace engine
