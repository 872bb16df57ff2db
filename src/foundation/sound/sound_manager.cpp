/*
 * Plays sounds on recycled audio sources and music on one source of its own. Play takes a free
 * source or makes one, wraps it in a new handle and lists it; OnUpdate takes back the sources that
 * have stopped and cuts their handles off. Music changes by a chain of callbacks: fade out,
 * replace the clip, fade in. The sound switch keeps Play and PlaySoundtrack from starting
 * anything, and also sets the levels of the mixer groups.
 */
#include "foundation/sound/sound_manager.h"

#include "foundation/helpers/random_key.h"
#include "foundation/helpers/transform_extensions.h"
#include "foundation/logging/log.h"
#include "foundation/sound/sound_load_controller.h"
#include "platform/audio/audio_output.h"
#include "platform/audio/audio_source.h"
#include "services/storage/indicators.h"

namespace rozized {
namespace {

constexpr float kMutedDecibels = -80;

/// The groups' levels before any muting.
std::map<MixerGroup, float> initialVolumes;

IndicatorController& SoundSwitch() { return IndicatorManager::GetController(IndicatorType::Sounds); }

AudioClipSO* FindSound(AudioClipName name) {
    const auto loader = SoundLoadController::Instance();
    return loader ? loader->TryGetAudioClipSO(name) : nullptr;
}

void Note(engine::Color color, std::string_view format, std::initializer_list<LogArgument> args,
          Log::Context context = nullptr) {
    // Tests the log area first, so no text is formatted for a message that would be dropped.
    if (Log::Passes(LogArea::Sounds)) Log::Message(Log::FormatString(format, args), color, LogArea::Sounds, context);
}

}  // namespace

ENGINE_REGISTER(SoundManager);

void SoundManager::Describe(engine::Type<SoundManager>& type) {
    type.Field("mixerGroups", &SoundManager::mixerGroups).Required();
    type.Field("soundtrackSource", &SoundManager::soundtrackSource).Required();
}

void SoundManager::OnCreate() {
    SingletonBehaviour::OnCreate();
    // A second manager stops here: it is not made persistent and does not listen for unloaded
    // scenes.
    if (!IsInstance()) return;
    engine::Scenes::MakePersistent(GetEntity());
    // The id is empty because StopSound searches usedSources, which does not hold the soundtrack.
    soundtrackController = {"", *soundtrackSource};
    engine::Scenes::OnUnloaded.Add(this, &SoundManager::ClearUsedSources);
}

void SoundManager::OnStart() { InitSoundLevels(); }

void SoundManager::OnUpdate() {
    // Handles that are no longer playing leave the list, and a source that still exists goes back
    // to freeSources. Paused sounds count as not playing.
    std::erase_if(usedSources, [this](const AudioSourceController& sound) {
        if (sound.IsAudioPlaying()) return false;
        if (sound) {
            // The source goes back under the manager so that it does not end with the parent it
            // followed. Release comes last because it empties the handle that these steps use.
            sound.ClearAudioSource().SetParent(&GetEntity());
            freeSources.emplace_back(sound.AudioSource());
            sound.Release();
        }
        return true;
    });
}

void SoundManager::ClearUsedSources() {
    // The handles stay listed; the next OnUpdate finds them silent and recycles their sources.
    for (const AudioSourceController& sound : usedSources) sound.ClearAudioSource();
}

AudioSourceController SoundManager::PlaySound(AudioClipName name) {
    return Play(name, engine::Vec3(0), nullptr, false);
}

AudioSourceController SoundManager::PlaySoundSpatial(AudioClipName name, engine::Entity& parent) {
    return Play(name, parent.Position(), &parent, true);
}

AudioSourceController SoundManager::PlaySoundSpatial(AudioClipName name, engine::Vec3 position) {
    return Play(name, position, nullptr, true);
}

AudioSourceController SoundManager::Play(AudioClipName name, engine::Vec3 position, engine::Entity* parent,
                                         bool spatial) {
    SoundManager* manager = Instance();
    if (!manager) return {};
    // Comes before the switch test, so a missing name is reported even while sounds are muted.
    if (name == AudioClipName::None) {
        Note(Colors::red, "Play sound called, but AudioClipName is set to None. Object world position {0}", {position},
             parent);
        return {};
    }
    if (!AreSoundsEnabled()) {
        Note(Colors::yellow, "Tried playing sound {0}, but sounds are muted!", {name}, parent);
        return {};
    }
    // Looked up only after the switch test, so a muted sound does not load its asset.
    const AudioClipSO* asset = FindSound(name);
    if (!asset) return {};

    engine::AudioSource& source = manager->TakeSource();
    // The slot keeps the ids of two sources apart even if both draw the same key: "k" with slots 3
    // and 4 gives "k3" and "k4".
    const AudioSourceController sound(RandomKeyGenerator::GetRandomKey() + std::to_string(source.GetObjectId().slot),
                                      source);
    sound.SetupAndPlayAudioClip(*asset, GetAudioMixerGroup(asset->mixerGroup)).SetSpatial(spatial);
    manager->usedSources.push_back(sound);
    if (parent) sound.SetParent(parent);
    // Replaces the requested depth, so only x and y of the position count: with the listener at z
    // = -10, the sound is placed at z = -5. It is set after SetParent, so parenting does not have
    // the last word on the position.
    position.z = engine::AudioOutput::ListenerPosition().z + AUDIO_SOURCE_Z_OFFSET;
    TransformExtensions::SetPosition(source.GetEntity(), position, TransformActionTag::Sound);
    return sound;
}

engine::AudioSource& SoundManager::TakeSource() {
    if (freeSources.empty()) return engine::Entity::Create("Sound", &GetEntity()).AddComponent<engine::AudioSource>();
    engine::AudioSource& source = *freeSources.back();
    freeSources.pop_back();
    // A fade left over from its last sound must not touch the next.
    engine::Tween::CancelAll(source.GetEntity());
    return source;
}

AudioSourceController SoundManager::PlaySoundAudioSource(engine::AudioSource& source, AudioClipName name) {
    const AudioClipSO* asset = FindSound(name);
    if (!asset) return {};
    // The handle is not added to usedSources, so OnUpdate does not take the caller's source into
    // the pool.
    return AudioSourceController("", source).SetupAndPlayAudioClip(*asset, GetAudioMixerGroup(asset->mixerGroup));
}

void SoundManager::StopSound(std::string_view audioSourceId, float fadeDuration) {
    if (!Instance()) return;
    const auto& sounds = Instance()->usedSources;
    const auto found = std::ranges::find(sounds, audioSourceId, &AudioSourceController::Id);
    // An unknown id is ignored. The callback keeps its own copy of the handle, since the list may
    // change during the fade. Once the source is cleared, OnUpdate recycles it.
    if (found != sounds.end())
        found->FadeVolumeDuration(0, fadeDuration, [sound = *found] { sound.ClearAudioSource(); });
}

AudioSourceController SoundManager::Soundtrack() {
    return Instance() ? Instance()->soundtrackController : AudioSourceController();
}

void SoundManager::PlaySoundtrack(AudioClipName name) {
    const AudioSourceController music = Soundtrack();
    if (!music) return;
    if (!AreSoundsEnabled()) return Note(Colors::yellow, "Tried playing soundtrack {0}, but sounds are muted!", {name});
    const AudioClipSO* asset = FindSound(name);
    engine::AudioClip* clip = asset ? asset->GetAudioClip() : nullptr;
    if (!clip) return Note(Colors::red, "Tried playing soundtrack {0}, but couldn't find AudioClipSO!", {name});

    // May run only after a fade, so it holds its own handle and a Ref to the clip. The inner
    // lambda can capture by reference because ReplaceSound calls it before returning. The switch
    // is tested again there, as it may have changed during the fade; if it is off, the music stays
    // at volume 0.
    const auto replace = [music, next = engine::Ref(clip)] {
        music.ReplaceSound(next, GetAudioMixerGroup(MixerGroup::Soundtrack), [&] {
            if (AreSoundsEnabled()) music.FadeVolume(1);
        });
    };
    if (!music.IsAudioPlaying()) {
        replace();
    } else if (music.AudioSource()->Clip() != clip) {
        // An asset with several clips can land here even for the music already playing, because
        // GetAudioClip picks at random.
        Note(Colors::yellow, "Replacing sound track music with: {0}", {clip->Name()});
        music.FadeVolume(0, replace);
    } else {
        // The fade back to full volume cancels a fade-out under way, so a stop or change of music
        // that was waiting for it does not happen.
        music.UnPauseSource(true);
        Note(Colors::yellow, "Tried playing music and soundtrack is already playing same the {0} music!",
             {clip->Name()});
    }
}

void SoundManager::StopSoundtrack() {
    const AudioSourceController music = Soundtrack();
    if (music.IsAudioPlaying()) music.FadeVolume(0, [music] { music.ClearAudioSource(); });
}

void SoundManager::PauseMusic(bool fadeOutPause) { Soundtrack().PauseSource(fadeOutPause); }

void SoundManager::UnPauseMusic(bool fadeInUnPause) { Soundtrack().UnPauseSource(fadeInUnPause); }

bool SoundManager::AreSoundsEnabled() { return SoundSwitch().Value(); }

void SoundManager::OnToggleSound() {
    const bool enabled = !AreSoundsEnabled();
    // Stored before InitSoundLevels, which reads the switch again. Listeners are told last, when
    // the mixer already matches.
    SoundSwitch().SetValue(enabled);
    InitSoundLevels();
    OnToggleSoundAction.Raise(enabled);
}

void SoundManager::InitSoundLevels() {
    if (!Instance()) return;
    for (const auto& [type, group] : Instance()->mixerGroups) {
        // try_emplace records a level only the first time, so a muted level is not taken for the
        // original. A group at -5 is stored as -5, drops to -80 when the switch goes off, and
        // returns to -5 when it goes on.
        const float level = initialVolumes.try_emplace(type, group->decibels).first->second;
        group->decibels = AreSoundsEnabled() ? level : kMutedDecibels;
    }
}

engine::AudioMixerGroup* SoundManager::GetAudioMixerGroup(MixerGroup type) {
    const auto* group = Instance() ? Instance()->mixerGroups.Find(type) : nullptr;
    // Null as well when content lists no group for the type.
    return group ? group->Get() : nullptr;
}

}  // namespace rozized
