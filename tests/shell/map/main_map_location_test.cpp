#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "shell/map/intro_manager.h"
#include "shell/scenes/scenes_management.h"
#include "support/game_test.h"

namespace rozized {
namespace {

using namespace engine;

using MapBuildings = GameTest;

// A window or popup over the map takes the finger for itself: the building below it does not open. And the buttons
// of the map, which are hidden while the title shows, take only their own part of the screen.
TEST_F(MapBuildings, APressOnInterfaceOverTheMapDoesNotReachTheBuildingBelow) {
    const auto tapAt = [](Vec2 screenPoint) {
        Input::Press(0, screenPoint);
        RunFrames();
        Input::Release(0);
        RunFrames();
    };
    const auto toMap = [] {
        Click("Play");
        ASSERT_TRUE(RunUntil([] { return IntroManager::Instance()->State() == IntroState::Map; }));
    };
    toMap();
    const Vec2 market = Camera::Main()->WorldToScreen(Vec2(Named("Market/Building").Position()) + Vec2(0, 4));

    Entity& cover = Spawn("Canvas:\nchildren:\n  Cover: {UiRect: Fill, UiImage: {}}");
    RunFrames();
    tapAt(market);
    EXPECT_FALSE(ScenesManagement::Instance()->IsLoading());
    DestroyNow(cover);

    // Back to the title by the map's own button, and on to the map again.
    tapAt(Vec2(Named("MapButtons/Back").Position()));
    ASSERT_TRUE(RunUntil([] { return IntroManager::Instance()->State() == IntroState::Intro; }));
    toMap();
    tapAt(market);
    EXPECT_EQ(IntroManager::Instance()->State(), IntroState::Map);
    EXPECT_TRUE(ScenesManagement::Instance()->IsLoading());
    Arrive();
}

}  // namespace
}  // namespace rozized
