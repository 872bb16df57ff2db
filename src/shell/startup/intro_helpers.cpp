#include "platform/audio/audio_source.h"
#include "platform/engine.h"

namespace rozized {

/// Plays a clip as the intro begins, before there is a sound service.
class IntroSoundController : public engine::Component {
public:
    static void Describe(engine::Type<IntroSoundController>& type) {
        type.Field("audioPlayer", &IntroSoundController::audioPlayer).Required().Wire(engine::Wiring::Self);
        type.Field("intro", &IntroSoundController::intro).Required();
    }

private:
    void OnStart() override {
        audioPlayer->SetClip(intro);
        audioPlayer->Play();
    }

    engine::Ref<engine::AudioSource> audioPlayer;
    engine::Ref<engine::AudioClip> intro;
};
ENGINE_REGISTER(IntroSoundController);

/// Makes the logo fit a screen that is held upright.
class OrientationFix : public engine::Component {
public:
    static void Describe(engine::Type<OrientationFix>& type) { type.Field("logo", &OrientationFix::logo); }

private:
    void OnStart() override {
        const engine::Vec2i screen = engine::Application::ScreenSize();
        if (logo && screen.y > screen.x) logo->SetLocalScale({0.3f, 0.3f, logo->LocalScale().z});
    }

    engine::Ref<engine::Entity> logo;
};
ENGINE_REGISTER(OrientationFix);

}  // namespace rozized
