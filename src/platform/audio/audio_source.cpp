/*
 * Play, Pause, Seek and Stop change the state and position at once and drop the held voice; sound
 * follows at the end of the frame, when OnEndOfFrame moves the position on and has Sound start or
 * update a voice. The position is counted from advancedAt on the real clock, scaled by pitch, even
 * when the output is not open. A voice of 0 means that none is held.
 */
#include "platform/audio/audio_source.h"

#include "platform/audio/audio_output.h"
#include "platform/core/application.h"
#include "platform/core/time.h"

namespace engine {
namespace {

// Sideways distances from the listener: a sound is at full level anywhere in view.
constexpr float kFullLevelDistance = 26;
constexpr float kSilentDistance = 60;
constexpr float kWidestPan = 0.6f;

}  // namespace

ENGINE_REGISTER(AudioMixerGroup);
ENGINE_REGISTER(AudioSource);

void AudioMixerGroup::Describe(Type<AudioMixerGroup>& type) { type.Field("decibels", &AudioMixerGroup::decibels); }

// -20 decibels gives 0.1 and 0 gives 1. At -80 the formula would still leave 0.0001, so the
// cut-off makes it exactly 0.
float AudioMixerGroup::Gain() const { return decibels <= -80 ? 0 : std::pow(10.0f, decibels / 20); }

void AudioSource::Describe(Type<AudioSource>& type) {
    type.Field("clip", &AudioSource::clip);
    type.Field("volume", &AudioSource::volume);
    type.Field("pitch", &AudioSource::pitch);
    type.Field("loop", &AudioSource::loop);
    type.Field("spatialBlend", &AudioSource::spatialBlend);
    type.Field("group", &AudioSource::group);
    type.Field("playOnEnable", &AudioSource::playOnEnable);
    type.Method("Play", &AudioSource::Play);
}

void AudioSource::SetClip(AudioClip* newClip) {
    Stop();
    clip = newClip;
}

void AudioSource::Play() {
    if (!clip || !IsActiveAndEnabled()) return;
    // Stop sets time to 0, so a source that is already playing starts over, while a paused one
    // keeps the position that Seek gets below.
    if (IsPlaying()) Stop();
    state = State::Playing;
    Seek(time);
}

void AudioSource::Stop() {
    DropVoice();
    state = State::Stopped;
    time = 0;
}

void AudioSource::Pause() {
    if (!IsPlaying()) return;
    DropVoice();
    state = State::Paused;
}

void AudioSource::Resume() {
    if (state == State::Paused) Play();
}

void AudioSource::Seek(float seconds) {
    DropVoice();
    time = Clamp(seconds, 0, clip ? clip->Length() : 0);
    cue = time;
    // Restarting the clock here keeps time spent paused or stopped out of the next advance.
    advancedAt = engine::Time::Real();
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnEndOfFrame() {
    if (!IsPlaying()) return;
    // The Ref tests false once the clip is destroyed, and the Length calls below need a live one.
    if (!clip) return Stop();
    time += static_cast<float>(engine::Time::Real() - std::exchange(advancedAt, engine::Time::Real())) * pitch;
    if (loop) time = Repeat(time, clip->Length());
    if (AudioOutput::IsOpen()) Sound();
    if (time >= clip->Length()) {
        // The sound card runs a little behind: let it finish.
        AudioOutput::LetRingOut(std::exchange(voice, 0));
        // The voice was handed over above, so this resets state and position without cutting off
        // the tail.
        Stop();
    }
}

void AudioSource::DropVoice() { AudioOutput::StopVoice(std::exchange(voice, 0)); }

void AudioSource::Sound() {
    // With spatialBlend 1, an offset of 43 is halfway from 26 to 60 and halves the gain; pan is
    // already at its widest, 0.6, from 26 on.
    const float offset = Position().x - AudioOutput::ListenerPosition().x;
    const float distanceLoss = InverseLerp(kFullLevelDistance, kSilentDistance, std::abs(offset));
    const AudioOutput::VoiceSettings settings{
        .gain = Clamp01(volume) * (group ? group->Gain() : 1) * (1 - spatialBlend * distanceLoss),
        .pitch = pitch,
        .pan = spatialBlend * kWidestPan * Clamp(offset / kFullLevelDistance, -1, 1),
        .loop = loop,
    };
    if (voice) {
        AudioOutput::UpdateVoice(voice, settings);
    } else {
        // A new sound keeps its attack; one that had to wait for a voice or for decoding joins in where it is by now.
        voice = AudioOutput::StartVoice(*clip, std::exchange(cue, {}).value_or(time), settings);
    }
}

}  // namespace engine
