#pragma once

#include "platform/engine.h"

namespace engine {
class AudioClip;
class AudioMixerGroup;
class AudioSource;
}  // namespace engine

namespace rozized {

class AudioClipSO;

/// A handle to a sound, kept by value; copies drive the same sound. It is empty by default and after a refused play,
/// and then, as when its sound has been recycled or destroyed, it does nothing and is not playing.
class AudioSourceController {
public:
    using Callback = std::function<void()>;
    static constexpr float DEFAULT_FADE_DURATION = 0.5f;

    AudioSourceController() = default;
    AudioSourceController(std::string id, engine::AudioSource& source);

    /// For SoundManager::StopSound; empty for an empty handle.
    const std::string& Id() const { return id; }
    engine::AudioSource* AudioSource() const;
    /// Whether this still drives a source.
    explicit operator bool() const { return AudioSource() != nullptr; }

    AudioSourceController SetupAndPlayAudioClip(const AudioClipSO& sound, engine::AudioMixerGroup* group) const;
    AudioSourceController ClearAudioSource() const;
    /// Starts the clip at volume 0.
    AudioSourceController ReplaceSound(engine::AudioClip* clip, engine::AudioMixerGroup* group,
                                       const Callback& onSoundReplaceFinish = {}) const;
    AudioSourceController SetLoop(bool loop = true) const;
    AudioSourceController SetSpatial(bool isSpatial = true) const;
    AudioSourceController SetVolume(float volume) const;
    AudioSourceController SetStartTime(float startTime) const;
    /// The play position in seconds.
    float Time() const;

    void PauseSource(bool fadeOutSound) const;
    /// Goes on from where the sound would be had it never paused.
    void UnPauseSource(bool fadeInSound) const;
    /// A fade cancels the one before it, whose callback then never runs.
    void FadeVolume(float value, Callback onCompleteAction = {}) const;
    void FadeVolumeDuration(float value, float duration, Callback onCompleteAction = {}) const;
    void SetParent(engine::Entity* parent) const;
    /// False while paused.
    bool IsAudioPlaying() const;

private:
    friend class SoundManager;
    struct State;

    /// Cuts every copy of this handle off from its source, which may then play something else.
    void Release() const;

    std::string id;
    std::shared_ptr<State> state;
};

}  // namespace rozized
