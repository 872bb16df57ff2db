/*
 * Follows a scene change from the request to the uncovered screen, using two tiny scenes defined
 * by the fixture. The tests ask for scenes by LoadScene or by a pressed button, step the frames,
 * and read the active scene, the loading flag and whether something catches a touch. The manager
 * remembers earlier scenes and entry counts between loads, so the order of loads inside a test
 * decides what is expected.
 */
#include "shell/scenes/scenes_management.h"

#include "foundation/scenes/active_scene.h"
#include "platform/assets/content.h"
#include "platform/input/input.h"
#include "services/beacon/zent_beacon.h"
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

    // Whatever takes a touch at this point counts as the cover, which works because the scenes
    // hold nothing but an empty entity.
    static bool IsCovered() { return Input::Pick({640, 360}) != nullptr; }

    Ref<ScenesManagement> flow;
};

TEST_F(SceneFlowTest, TheCoverStandsFromTheRequestUntilAfterTheLoad) {
    EXPECT_FALSE(IsCovered());
    flow->LoadScene(SceneNames::DazarOvovBakery);
    // At 0.9 s the old scene is still active under the cover, at 1.3 s the new one is active but
    // still covered, and by 2.3 s the cover is gone.
    RunFor(0.9f);
    EXPECT_TRUE(IsCovered() && flow->IsLoading());
    EXPECT_NE(ActiveScene::Enum(), SceneNames::DazarOvovBakery);

    RunFor(0.4f);
    EXPECT_EQ(ActiveScene::AreaName(), "Dazar Ovov");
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
    // The selection is loaded twice, so it is its own previous scene, while the last area stays
    // the bakery from two loads before.
    EXPECT_EQ(flow->PreviousScene(), SceneNames::AvatarSelection);
    EXPECT_EQ(flow->PreviousAreaScene(), SceneNames::DazarOvovBakery);
}

struct ReportRecorder : IZentBeaconBaseListener {
    explicit ReportRecorder(std::vector<std::string>& reports) : reports(reports) {}
    void TrackCustomEvent(Text, Text, Text, Text label, std::optional<double>, const OnSent&) override {
        reports.push_back(label);
    }
    void TrackPageView(Text label, std::optional<int>) override { reports.push_back("page " + label); }

    std::vector<std::string>& reports;
};

TEST_F(SceneFlowTest, OnlyANewSceneIsReportedAndEntriesAreCountedInSteps) {
    std::vector<std::string> reports;
    ZentBeaconListener::SetListener(std::make_unique<ReportRecorder>(reports));
    const auto enter = [&](SceneNames scene) {
        flow->LoadScene(scene, false);
        RunFrames(5);
        // Hands over the reports of this entry and empties the list, so each expectation sees one
        // entry alone.
        return std::exchange(reports, {});
    };
    using testing::ElementsAre;
    EXPECT_THAT(enter(SceneNames::DazarOvovBakery),
                ElementsAre("entered_dazar_ovov_bakery_1_time", "page DazarOvovBakery"));
    EXPECT_THAT(enter(SceneNames::DazarOvovBakery), testing::IsEmpty());
    // The selection is no location: it is counted as a page only.
    EXPECT_THAT(enter(SceneNames::AvatarSelection), ElementsAre("page AvatarSelection"));
    // Entries two to four give a page but no step; the fifth gives both. The selection in between
    // is needed, as entering the active scene again reports nothing.
    for (int entry = 2; entry < 5; ++entry) {
        EXPECT_THAT(enter(SceneNames::DazarOvovBakery), ElementsAre("page DazarOvovBakery"));
        enter(SceneNames::AvatarSelection);
    }
    EXPECT_THAT(enter(SceneNames::DazarOvovBakery),
                ElementsAre("entered_dazar_ovov_bakery_5_times", "page DazarOvovBakery"));
    // The recorder refers to the local vector, so it is taken out before that vector is destroyed.
    ZentBeaconListener::SetListener(nullptr);
}

TEST_F(SceneFlowTest, AnUnknownSceneLeavesTheGamePlayable) {
    flow->LoadScene("Nowhere");
    RunFor(2);
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_FALSE(IsCovered() || flow->IsLoading());
}

TEST_F(SceneFlowTest, AButtonTakesTheChildToItsSceneOrBackToTheLastLocation) {
    const auto press = [&](std::string_view settings) {
        Spawn(fmt::format(R"(
Canvas: {{size: [720, 720]}}
children:
  Button: {{extends: RoundButton, diameter: 200, ButtonOnClick: {{{}}}}})",
                          settings));
        Input::Press(0, {640, 360});
        Input::Release(0);
        // Longer than the whole course of cover, load and uncovering, so the next press is not
        // caught by the cover.
        RunFor(2.5f);
        return ActiveScene::Enum();
    };
    EXPECT_EQ(press("loadScene: true, scene: DazarOvovBakery"), SceneNames::DazarOvovBakery);
    EXPECT_EQ(press("loadScene: true, scene: AvatarSelection"), SceneNames::AvatarSelection);
    EXPECT_EQ(press("loadLastAreaScene: true"), SceneNames::DazarOvovBakery);
}

}  // namespace rozized
