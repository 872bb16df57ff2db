#include "foundation/helpers/tween_helper.h"
#include "platform/engine.h"
#include "shell/scenes/scenes_management.h"

namespace rozized {

/// Lives beside the persistent services: fixes the frame rate, and goes on to the map when they are up.
class GameManager : public engine::Component {
    void OnCreate() override { engine::Application::SetTargetFrameRate(60); }
    void OnStart() override { Start(OpenMap()); }

    engine::Routine OpenMap() {
        // A link that the game was started with gets its turn first.
        co_await engine::NextFrame();
        co_await engine::NextFrame();
        const bool leaving = engine::Scenes::IsLoadPending() || ScenesManagement::Instance()->IsLoading();
        if (!leaving) ScenesManagement::Instance()->LoadScene(SceneNames::MainMap, false);
    }
};
ENGINE_REGISTER(GameManager);

class GameSettingsInitializer {
    static void OnApplicationLoad() { TweenHelper::InitTweens(); }
    static const engine::PhaseHook hook;
};
const engine::PhaseHook GameSettingsInitializer::hook(engine::Phase::AfterFirstScene, OnApplicationLoad);

}  // namespace rozized
