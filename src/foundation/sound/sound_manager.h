#pragma once

#include "foundation/sound/audio_clip_name.h"
#include "foundation/sound/audio_source_controller.h"
#include "platform/scene/singleton_behaviour.h"

namespace rozized {

/// Plays every sound of the game. Its operations are static and never fail: when there is no manager, no such sound,
/// or the sound switch is off, they do nothing and give an empty handle.
class SoundManager : public engine::SingletonBehaviour<SoundManager> {
public:
    /// How far in front of the camera sounds are placed.
    static constexpr float AUDIO_SOURCE_Z_OFFSET = 5;

    static void Describe(engine::Type<SoundManager>& type);

    static AudioSourceController PlaySound(AudioClipName name);
    /// The sound follows `parent` and ends with it.
    static AudioSourceController PlaySoundSpatial(AudioClipName name, engine::Entity& parent);
    static AudioSourceController PlaySoundSpatial(AudioClipName name, engine::Vec3 position);
    /// On a source of the caller's, and even while the switch is off. It cannot be stopped by id.
    static AudioSourceController PlaySoundAudioSource(engine::AudioSource& source, AudioClipName name);
    static void StopSound(std::string_view audioSourceId,
                          float fadeDuration = AudioSourceController::DEFAULT_FADE_DURATION);

    /// Fades from the present music to this, which starts from its beginning unless it is playing already.
    static void PlaySoundtrack(AudioClipName name);
    static void StopSoundtrack();
    static void PauseMusic(bool fadeOutPause);
    static void UnPauseMusic(bool fadeInUnPause);
    static AudioSourceController Soundtrack();

    static bool AreSoundsEnabled();
    /// Flips the sound switch, which is remembered.
    static void OnToggleSound();
    /// Applies the switch to the mixer again.
    static void InitSoundLevels();
    /// Null for Master.
    static engine::AudioMixerGroup* GetAudioMixerGroup(MixerGroup type);

    /// With the switch's new value.
    static inline engine::Event<bool> OnToggleSoundAction;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void ClearUsedSources();

    static AudioSourceController Play(AudioClipName name, engine::Vec3 position, engine::Entity* parent, bool spatial);
    engine::AudioSource& TakeSource();

    engine::OrderedMap<MixerGroup, engine::Ref<engine::AudioMixerGroup>> mixerGroups;
    engine::Ref<engine::AudioSource> soundtrackSource;
    AudioSourceController soundtrackController;
    std::vector<AudioSourceController> usedSources;
    std::vector<engine::Ref<engine::AudioSource>> freeSources;
};

}  // namespace rozized
