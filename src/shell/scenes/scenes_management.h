#pragma once

#include "foundation/scenes/scene_flow.h"
#include "foundation/scenes/scene_names.h"
#include "platform/scene/singleton_behaviour.h"

namespace rozized {

class LoadingScreenController;

/// Every change of scene goes through here: it covers the screen, saves what is left, loads and uncovers.
class ScenesManagement : public engine::SingletonBehaviour<ScenesManagement>, public ISceneFlow {
public:
    static void Describe(engine::Type<ScenesManagement>& type);

    /// A second request is not refused while one is under way; ask IsLoading first.
    void LoadScene(const std::string& sceneName);
    void LoadScene(SceneNames scene, bool useFade = true) override;
    void LoadScene(int sceneIndex);
    void LoadLastScene() override { LoadScene(previousScene); }
    void LoadLastAreaScene() override { LoadScene(previousAreaScene); }
    void ReloadCurrentScene();
    bool IsLoading() const { return isLoading; }

    SceneNames PreviousScene() const override { return previousScene; }
    SceneNames PreviousAreaScene() const override { return previousAreaScene; }
    std::string GetPreviousSceneName() const;
    using ISceneFlow::WasLastScene;
    bool WasLastScene(std::string_view sceneName) const { return sceneName == GetPreviousSceneName(); }
    bool WasLastScene(const std::vector<SceneNames>& scenes) const;

    engine::Event<SceneNames> OnSceneLoadedAction;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnQuit() override { engine::Tween::CancelAll(); }

    void FadeInSceneLoad(const std::string& sceneName);
    void LoadSceneInternal(const std::string& sceneName);
    void OnSceneLoaded();
    void SendSceneEnterEvent() const;

    engine::Ref<LoadingScreenController> loadingScreenController;
    SceneNames previousScene = SceneNames::MainMap;
    SceneNames previousAreaScene = SceneNames::MainMap;
    bool isLoading = false;
};

}  // namespace rozized
