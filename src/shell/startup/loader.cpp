/*
 * Loads a scene in the background and holds it back until two independent things have happened:
 * the logo's first animation has given way to its loop, and the progress bar has reported that it
 * is full. The routine LoadInBackground starts the operation and sets progressValue, OnUpdate
 * eases the bar towards it and gives the release, and events in the logo's clip start the sound
 * and reveal the bar.
 */
#include "platform/audio/audio_source.h"
#include "platform/engine.h"
#include "platform/skeleton/puppet.h"
#include "shell/startup/progress_bar.h"

namespace rozized {

/// Loads the first game scene behind the maker's logo, and lets it in once the logo has played and the bar is full.
class Loader : public engine::Component {
public:
    static void Describe(engine::Type<Loader>& type) {
        type.Field("progressBarHolder", &Loader::progressBarHolder).Required();
        type.Field("progressBar", &Loader::progressBar).Required().Wire(engine::Wiring::Nearby);
        type.Field("sceneToLoad", &Loader::sceneToLoad);
        type.Field("audioPlayer", &Loader::audioPlayer).Required().Wire(engine::Wiring::Self);
        type.Field("intro", &Loader::intro).Required();
        type.Field("logo_animation", &Loader::logo_animation).Required();
        type.Field("loop_animation", &Loader::loop_animation);
    }

private:
    static constexpr float kReadyProgress = 0.9f;

    void OnCreate() override {
        progressBar->Step();
        progressBar->SetValue(progressValue);
        progressBarHolder->SetActive(false);
        Start(LoadInBackground());
    }

    void OnStart() override {
        logo_animation->Tracks().OnComplete.Add(this, &Loader::BeginLoop);
        logo_animation->Tracks().OnEvent.Add(this, &Loader::OnLogoEvent);
    }

    void OnUpdate() override {
        if (!asyncOperation) return;
        if (scene_loaded && logo_animation->ClipName() == loop_animation) asyncOperation->AllowActivation(true);
        timer += engine::Time::Delta();
        progressBar->SetValue(engine::Lerp(progressBar->Value(), progressValue, timer));
    }

    engine::Routine LoadInBackground() {
        co_await engine::NextFrame();
        asyncOperation =
            engine::Scenes::LoadAsync(sceneToLoad.empty() ? engine::Scenes::BuildList().at(1) : sceneToLoad);
        // Without an operation the routine ends here, and OnUpdate keeps returning early.
        if (!asyncOperation) co_return;
        asyncOperation->AllowActivation(false);
        while (!asyncOperation->IsDone()) {
            // Scaled so that a progress of 0.9 fills the bar: 0.45 gives 0.5, and 0.9 gives 1.
            progressValue = engine::Clamp01(asyncOperation->Progress() / kReadyProgress);
            // While loading, the blend weight in OnUpdate is put back to 0 each frame and the bar
            // creeps; from 0.9 on the weight grows, and reaches 1 after about a second.
            if (asyncOperation->Progress() < kReadyProgress) timer = 0;
            co_await engine::NextFrame();
        }
    }

    void BeginLoop() {
        // The handler takes itself off first, so that a completed pass of the loop does not start
        // the loop again.
        logo_animation->Tracks().OnComplete.Remove(this, &Loader::BeginLoop);
        logo_animation->Tracks().Set(0, loop_animation, true);
    }

    void OnLogoEvent(engine::Playback&, const engine::ClipEvent& event) {
        if (event.name == "sound") {
            audioPlayer->SetClip(intro);
            audioPlayer->Play();
        } else if (event.name == "loader") {
            progressBarHolder->SetActive(true);
            progressBar->SetValue(progressValue);
            progressBar->OnDoneEvent.Add(this, [this] { scene_loaded = true; });
        }
    }

    engine::Ref<engine::Entity> progressBarHolder;
    engine::Ref<ProgressBar> progressBar;
    /// Empty for the second scene of the build list.
    std::string sceneToLoad;
    engine::Ref<engine::AudioSource> audioPlayer;
    engine::Ref<engine::AudioClip> intro;
    engine::Ref<engine::Puppet> logo_animation;
    std::string loop_animation = "introLoop";

    std::shared_ptr<engine::SceneLoad> asyncOperation;
    float progressValue = 0;
    float timer = 0;
    bool scene_loaded = false;
};
ENGINE_REGISTER(Loader);

}  // namespace rozized
