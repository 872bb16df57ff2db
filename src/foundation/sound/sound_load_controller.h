#pragma once

#include "foundation/sound/audio_clip_so.h"
#include "platform/scene/singleton_behaviour.h"

namespace rozized {

/// Turns a sound's name into its asset, and keeps it.
class SoundLoadController : public engine::SingletonBehaviour<SoundLoadController> {
public:
    static void Describe(engine::Type<SoundLoadController>& type);

    /// Null, and logged each time, when there is none.
    AudioClipSO* TryGetAudioClipSO(AudioClipName name);
    static std::string GetAudioPath(std::string_view folderName, AudioClipName name);

private:
    AudioClipSO* LoadSound(AudioClipName name);

    std::vector<engine::Ref<AudioClipSO>> alwaysLoadedAudioClips;
    std::vector<engine::Ref<AudioClipSO>> loadedAudioClips;
};

}  // namespace rozized
