#include "foundation/sound/sound_manager.h"
#include "platform/audio/audio_source.h"

namespace rozized {

/// Loops a scene's background sounds for as long as the scene lasts.
class AmbienceController : public engine::Component {
public:
    struct AmbienceSound {
        static void Describe(engine::Type<AmbienceSound>& type) {
            type.Field("AudioClipName", &AmbienceSound::audioClipName).Required();
            type.Shorthand("AudioClipName");
            type.Field("AudioSource", &AmbienceSound::audioSource);
        }

        AudioClipName audioClipName = AudioClipName::None;
        /// When left out, the sound is heard alike all over the scene.
        engine::Ref<engine::AudioSource> audioSource;
    };

    static void Describe(engine::Type<AmbienceController>& type) {
        type.Field("ambienceSounds", &AmbienceController::ambienceSounds);
        type.Shorthand("ambienceSounds");
    }

private:
    void OnStart() override {
        for (AmbienceSound& sound : ambienceSounds) {
            if (!sound.audioSource)
                sound.audioSource =
                    &engine::Entity::Create("Ambience", &GetEntity()).AddComponent<engine::AudioSource>();
            SoundManager::PlaySoundAudioSource(*sound.audioSource, sound.audioClipName).SetLoop();
        }
    }

    std::vector<AmbienceSound> ambienceSounds;
};

ENGINE_REGISTER(AmbienceController);

}  // namespace rozized
