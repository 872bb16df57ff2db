/*
 * Finds the asset for a sound's name: first among the sounds set in content, then among those
 * loaded earlier, and last in the Sounds bundle. A sound found in the bundle is kept for later
 * requests.
 */
#include "foundation/sound/sound_load_controller.h"

#include "foundation/logging/log.h"
#include "services/assets/assets_bundle_wrapper.h"

namespace rozized {

ENGINE_REGISTER(SoundLoadController);

void SoundLoadController::Describe(engine::Type<SoundLoadController>& type) {
    type.Field("alwaysLoadedAudioClips", &SoundLoadController::alwaysLoadedAudioClips);
}

AudioClipSO* SoundLoadController::TryGetAudioClipSO(AudioClipName name) {
    for (const auto* sounds : {&alwaysLoadedAudioClips, &loadedAudioClips}) {
        for (AudioClipSO* sound : *sounds) {
            // Matches the name stored in the asset, and skips empty entries.
            if (sound && sound->audioClipName == name) return sound;
        }
    }
    return LoadSound(name);
}

std::string SoundLoadController::GetAudioPath(std::string_view folderName, AudioClipName name) {
    return fmt::format("Assets/Scriptable Objects/Sounds/{}/{}.asset", folderName, engine::EnumName(name));
}

AudioClipSO* SoundLoadController::LoadSound(AudioClipName name) {
    // The folder is the name of the sound's mixer group, so the asset has to lie in the folder of
    // the group that GroupOf gives.
    const std::string path = GetAudioPath(engine::EnumName(GroupOf(name)), name);
    auto* sound = AssetsBundleWrapper::LoadAssetNow<AudioClipSO>(path, AssetBundleNames::Sounds);
    // Only a hit is kept. A missing sound is looked for again on each request.
    if (sound) {
        loadedAudioClips.emplace_back(sound);
    } else {
        Log::Message("name couldn't find AudioClipSO named " + engine::EnumName(name) + " or file names don't match!",
                     Colors::red, LogArea::Sounds);
    }
    return sound;
}

}  // namespace rozized
