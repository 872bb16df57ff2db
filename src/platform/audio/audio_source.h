#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"

namespace engine {

/// A level that several sources share; a data asset.
class AudioMixerGroup : public Asset {
public:
    static void Describe(Type<AudioMixerGroup>& type);

    /// -80 and below is silence.
    float Gain() const;

    float decibels = 0;
};

/// Plays one clip at a time, and stops when it is disabled. Its position runs with the frames, not with the sound
/// card, so the game behaves the same whether or not anything is heard.
class AudioSource : public Component {
public:
    static void Describe(Type<AudioSource>& type);

    AudioClip* Clip() const { return clip; }
    /// Stops what was playing.
    void SetClip(AudioClip* newClip);

    /// From the beginning, or from where a stopped source was told to Seek.
    void Play();
    /// Goes back to position 0, as a clip that ends does.
    void Stop();
    void Pause();
    void Resume();
    /// False while paused.
    bool IsPlaying() const { return state == State::Playing; }

    /// In seconds.
    float Time() const { return time; }
    void Seek(float seconds);

    float volume = 1;
    float pitch = 1;
    bool loop = false;
    /// At 1 the sound is panned, and fades as its place scrolls out of view; at 0 its place does not matter.
    float spatialBlend = 0;
    Ref<AudioMixerGroup> group;

private:
    enum class State { Stopped, Playing, Paused };

    void OnEnable() override;
    void OnDisable() override;
    void OnEndOfFrame() override;
    void DropVoice();
    void Sound();

    Ref<AudioClip> clip;
    bool playOnEnable = false;
    State state = State::Stopped;
    float time = 0;
    double advancedAt = 0;
    /// Where the sound is to begin, until the output has taken it up.
    std::optional<float> cue;
    unsigned voice = 0;
};

}  // namespace engine
