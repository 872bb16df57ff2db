#include "shell/scenes/scenes_management.h"

#include "platform/assets/content.h"
#include "platform/input/input.h"
#include "shell/scenes/loading_screen.h"
#include "support/engine_test.h"

namespace rozized {

using namespace engine;

class SceneFlowTest : public EngineTest {
protected:
    void SetUp() override {
        for (const char* name : {"DazarOvovBakery", "AvatarSelection"}) {
            Content::Define(fmt::format("scenes/{}.yaml", name), "children: {Empty: {}}");
        }
        EngineTest::SetUp();
        flow = &Spawn<ScenesManagement>("extends: SceneFlow");
        RunFrames();
    }

    static bool IsCovered() { return Input::Pick({640, 360}) != nullptr; }

    Ref<ScenesManagement> flow;
};

TEST_F(SceneFlowTest, TheCoverStandsFromTheRequestUntilAfterTheLoad) {
    EXPECT_FALSE(IsCovered());
    flow->LoadScene(SceneNames::DazarOvovBakery);
    RunFor(0.9f);
    EXPECT_TRUE(IsCovered() && flow->IsLoading());
    EXPECT_NE(flow->GetActiveSceneNameEnum(), SceneNames::DazarOvovBakery);

    RunFor(0.4f);
    EXPECT_EQ(flow->GetActiveAreaName(), "Dazar Ovov");
    EXPECT_TRUE(IsCovered() && !flow->IsLoading());
    RunFor(1);
    EXPECT_FALSE(IsCovered() || LoadingScreenController::IsFading());
}

TEST_F(SceneFlowTest, OnlyLocationsCountAsTheLastArea) {
    for (const SceneNames scene :
         {SceneNames::DazarOvovBakery, SceneNames::AvatarSelection, SceneNames::AvatarSelection}) {
        flow->LoadScene(scene, false);
        RunFrames(5);
    }
    EXPECT_EQ(flow->PreviousScene(), SceneNames::AvatarSelection);
    EXPECT_EQ(flow->PreviousAreaScene(), SceneNames::DazarOvovBakery);
}

TEST_F(SceneFlowTest, AnUnknownSceneLeavesTheGamePlayable) {
    flow->LoadScene("Nowhere");
    RunFor(2);
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_FALSE(IsCovered() || flow->IsLoading());
}

}  // namespace rozized
