/*
 * Drives an audio source through a State that the copies of a handle share, so they act on one
 * source and are emptied together. Operations look the source up anew and skip their work when it
 * is gone. Pausing notes the time, which lets UnPauseSource skip ahead by the length of the pause;
 * starting or clearing a sound drops that note. Fades are tweens on the source's entity, and some
 * operations continue in a fade's callback.
 */
#include "foundation/sound/audio_source_controller.h"

#include "foundation/logging/log.h"
#include "foundation/sound/audio_clip_so.h"
#include "platform/audio/audio_source.h"

namespace rozized {

struct AudioSourceController::State {
    engine::Ref<engine::AudioSource> source;
    // Has a value only between a pause and the next resume, start or clear.
    std::optional<float> pauseTime = {};
};

AudioSourceController::AudioSourceController(std::string id, engine::AudioSource& source)
    : id(std::move(id)), state(std::make_shared<State>(State{&source})) {}

// Null for an empty handle and after Release, so callers must test the result before using it.
engine::AudioSource* AudioSourceController::AudioSource() const { return state ? state->source.Get() : nullptr; }

AudioSourceController AudioSourceController::SetupAndPlayAudioClip(const AudioClipSO& sound,
                                                                   engine::AudioMixerGroup* group) const {
    engine::AudioSource* source = AudioSource();
    engine::AudioClip* clip = sound.GetAudioClip();
    // Without a clip the source keeps whatever it had, and the handle still drives it.
    if (!source || !clip) return *this;
    // ClearAudioSource switches the entity off, so a reused source has to be switched on again.
    source->GetEntity().SetActive(true);
    source->SetClip(clip);
    source->loop = false;
    source->volume = sound.volume;
    // Drawn once for each play: a pitch of {0.9, 1.1} gives one value in that range for the whole
    // sound, and {1, 1} leaves it unchanged.
    source->pitch = engine::Random::Range(sound.pitch.x, sound.pitch.y);
    source->group = group;
    Log::Message(fmt::format("Playing clip {} in {} mixer group.", clip->Name(), group ? group->Name() : "no"),
                 Colors::green, LogArea::Sounds);
    source->Play();
    state->pauseTime.reset();
    return *this;
}

AudioSourceController AudioSourceController::ClearAudioSource() const {
    if (auto* source = AudioSource()) {
        source->SetClip(nullptr);
        source->GetEntity().SetActive(false);
        state->pauseTime.reset();
    }
    return *this;
}

AudioSourceController AudioSourceController::ReplaceSound(engine::AudioClip* clip, engine::AudioMixerGroup* group,
                                                          const Callback& onSoundReplaceFinish) const {
    if (auto* source = AudioSource()) {
        source->GetEntity().SetActive(true);
        source->SetClip(clip);
        source->group = group;
        source->volume = 0;
        source->Play();
        state->pauseTime.reset();
        // Runs at once, while the new clip is still at volume 0. The callback or a later call has
        // to raise the volume.
        if (onSoundReplaceFinish) onSoundReplaceFinish();
    }
    return *this;
}

AudioSourceController AudioSourceController::SetLoop(bool loop) const {
    if (auto* source = AudioSource()) source->loop = loop;
    return *this;
}

AudioSourceController AudioSourceController::SetSpatial(bool isSpatial) const {
    if (auto* source = AudioSource()) source->spatialBlend = isSpatial ? 1 : 0;
    return *this;
}

AudioSourceController AudioSourceController::SetVolume(float volume) const {
    if (auto* source = AudioSource()) source->volume = volume;
    return *this;
}

AudioSourceController AudioSourceController::SetStartTime(float startTime) const {
    constexpr float kEndMargin = 0.0001f;
    auto* source = AudioSource();
    // Stays just short of the clip's end: in a clip of 2 seconds, a start time of 5 becomes
    // 1.9999.
    if (source && source->Clip()) source->Seek(std::min(startTime, source->Clip()->Length() - kEndMargin));
    return *this;
}

float AudioSourceController::Time() const { return *this ? AudioSource()->Time() : 0; }

void AudioSourceController::PauseSource(bool fadeOutSound) const {
    if (fadeOutSound) {
        // The second call, without a fade, does the actual pausing. If another fade cancels this
        // one, the sound is not paused. The lambda holds a copy of the handle because the caller's
        // may be gone by then.
        FadeVolume(0, [handle = *this] { handle.PauseSource(false); });
    } else if (auto* source = AudioSource()) {
        state->pauseTime = engine::Time::Now();
        source->Pause();
    }
}

void AudioSourceController::UnPauseSource(bool fadeInSound) const {
    auto* source = AudioSource();
    if (!source) return;
    // The exchange clears the stored time, so resuming twice does not skip ahead twice.
    if (const auto pausedAt = std::exchange(state->pauseTime, {}); pausedAt && source->Clip()) {
        // Wraps around the clip's length: paused at 3 seconds for 4 seconds, a clip of 5 seconds
        // goes on at 2, since 3 + 4 - 5 = 2.
        source->Seek(engine::Repeat(source->Time() + engine::Time::Now() - *pausedAt, source->Clip()->Length()));
    }
    source->Resume();
    if (fadeInSound) {
        // Rises from the present volume, which a faded pause has left at 0.
        FadeVolume(1);
    } else {
        source->volume = 1;
    }
}

void AudioSourceController::FadeVolume(float value, Callback onCompleteAction) const {
    FadeVolumeDuration(value, DEFAULT_FADE_DURATION, std::move(onCompleteAction));
}

void AudioSourceController::FadeVolumeDuration(float value, float duration, Callback onCompleteAction) const {
    auto* source = AudioSource();
    if (!source) return;
    // Two fades would otherwise write the volume in turn. This cancels the entity's other tweens
    // as well.
    engine::Tween::CancelAll(source->GetEntity());
    const auto fade = engine::Tween::Value(source, source->volume, value, duration,
                                           [source](float volume) { source->volume = volume; });
    if (onCompleteAction) fade.OnComplete(std::move(onCompleteAction));
}

void AudioSourceController::SetParent(engine::Entity* parent) const {
    if (auto* source = AudioSource()) source->GetEntity().SetParent(parent);
}

bool AudioSourceController::IsAudioPlaying() const { return *this && AudioSource()->IsPlaying(); }

void AudioSourceController::Release() const {
    // Clears the source inside the shared State; dropping only this handle's pointer would leave
    // the copies connected.
    if (state) state->source.Reset();
}

}  // namespace rozized
