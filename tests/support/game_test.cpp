/*
 * Brings the real game to a playable scene and works it from there. Start-up and each change of
 * scene end in Arrive, which waits for both the loading and the fade.
 */
#include "support/game_test.h"

#include "platform/input/input.h"
#include "platform/ui/widgets/ui_button.h"
#include "shell/scenes/loading_screen.h"
#include "shell/scenes/scenes_management.h"

namespace rozized {

using namespace engine;

void GameTest::SetUp() {
    EngineTest::SetUp();
    ASSERT_TRUE(RunUntil([] { return Scenes::Active().Name() == "MainMap"; }));
    Arrive();
}

void GameTest::Enter(SceneNames scene) {
    // Must come before Arrive, which returns at once when nothing is loading or fading.
    ScenesManagement::Instance()->LoadScene(scene);
    Arrive();
}

void GameTest::Arrive() {
    ASSERT_TRUE(
        RunUntil([] { return !ScenesManagement::Instance()->IsLoading() && !LoadingScreenController::IsFading(); }));
}

void GameTest::Click(std::string_view name) {
    Named(name).GetComponent<UiButton>()->Click();
    RunFrames();
}

void GameTest::Swipe(Vec2 from, Vec2 to) {
    Input::Press(0, from);
    RunFrames();
    // Ten moves, one per frame, so the game sees a path and not a jump.
    for (int step = 1; step <= 10; ++step) {
        Input::Move(0, Lerp(from, to, step / 10.0f));
        RunFrames();
    }
    Input::Release(0);
    RunFrames();
}

}  // namespace rozized
