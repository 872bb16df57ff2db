/*
 * Drives the controller of the integration tests and its console tab in a running game, using a
 * test class whose result a static flag decides. The fixture swaps the controller's list for one
 * read from JSON, so the schedule, the order of the tab's entries and the scrolling are checked
 * against known tests. Time passes through RunFor and RunFrames, and the controller's timers are
 * read in between.
 */
#include "devtools/console/console.h"
#include "devtools/console/content_integration_test.h"
#include "devtools/console/debug_console.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/widgets/scroll_view.h"
#include "support/game_test.h"

namespace rozized {
namespace {

using Result = IntegrationTestResult::Result;

/// Fails until it is told to pass.
class FlakyTest : public IntegrationTest {
public:
    FlakyTest() { name = "Flaky Test"; }
    Result CheckIfPackagesInitialised() override { return passing ? Result::Succeeded : Result::Failed; }
    // The controller makes the object through the registered factory, so a static flag is how a
    // test body reaches it.
    static inline bool passing = false;
};

// Runs during static initialization, before a test body asks GetTests for the class by this name.
const bool registered = [] {
    IntegrationTestController::Register("Tests.FlakyTest", [] { return std::make_unique<FlakyTest>(); });
    return true;
}();

class IntegrationScheduleTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        controller = Named("DebugConsole").GetComponent<IntegrationTestController>();
        controller->integration_tests = IntegrationTestController::GetTests(
            R"({"data": [{"argument": "", "test_class": "Tests.FlakyTest", "enabled": true},
                         {"argument": "", "test_class": "Tests.Missing", "enabled": false}]})");
    }
    IntegrationTestController* controller = nullptr;
};

TEST_F(IntegrationScheduleTest, RunsWithGrowingPausesUntilNoTestFails) {
    // Five tests come along with the data; FlakyTest is the sixth, and the disabled entry adds
    // none.
    ASSERT_EQ(controller->integration_tests.size(), 6U);
    RunFor(5.2f);
    EXPECT_FALSE(controller->all_tests_passed);
    EXPECT_NEAR(controller->timer, 10, 0.3);
    // The first run has failed by now: the pause being counted down is 10 seconds and the one
    // after it doubles to 20.
    EXPECT_EQ(controller->next_timer, 20);

    ContentIntegrationTest& tab = *DebugConsole::Instance()->GetConsole().IntegrationTests();
    tab.TogglePause();
    RunFor(3);
    EXPECT_NEAR(controller->timer, 10, 0.3);
    tab.TogglePause();

    FlakyTest::passing = true;
    RunFor(10.2f);
    EXPECT_TRUE(controller->all_tests_passed);
    // A run without failures ends the schedule, marked by -1.
    EXPECT_EQ(controller->timer, -1);
    std::vector<std::string> names;
    for (const auto& entry : tab.Entries()) names.push_back(entry->TestName());
    EXPECT_THAT(names, testing::ElementsAre(
                           testing::HasSubstr("Compliant test passed"),
                           testing::HasSubstr("Missing some default packages"), testing::HasSubstr("Ad Services Test"),
                           testing::HasSubstr("Advertising ID Test"), testing::HasSubstr("Android API Level 34"),
                           testing::HasSubstr("Flaky Test"), testing::HasSubstr("Scripting Define Symbols")));
    EXPECT_EQ(ContentIntegrationTest::HtmlColor(Result::Warning), "FFEB04FF");
}

TEST_F(IntegrationScheduleTest, TheListFollowsNewReportsOnlyWhileScrolledToItsEnd) {
    DebugConsole::Instance()->Show();
    RunFrames();
    DebugConsole::Instance()->GetConsole().ShowHideButtons();
    RunFrames();
    Click("Button-Integration tests");
    ContentIntegrationTest& tab = *DebugConsole::Instance()->GetConsole().IntegrationTests();
    engine::ScrollView& view = *Named("Tab-Integration tests/View").GetComponent<engine::ScrollView>();
    const auto report = [&](int i) {
        tab.UpdateTestResult({{fmt::format("Report {}", i), Result::Succeeded}});
        RunFrames(4);
    };
    for (int i = 0; i < 40; ++i) report(i);
    ASSERT_GT(view.Content().Size().y, 2 * view.Viewport().LocalRect().Size().y);
    EXPECT_LT(view.NormalizedPosition().y, 0.01f);

    // Height 1 is the top of the list and 0 its end, so the next report must not pull the view
    // down.
    view.SetNormalizedPosition({0, 1});
    report(40);
    EXPECT_GT(view.NormalizedPosition().y, 0.99f);
}

TEST_F(IntegrationScheduleTest, AClassTheGameLacksFailsAndNoDataRunsNothing) {
    const auto tests = IntegrationTestController::GetTests(
        R"({"data": [{"argument": "", "test_class": "Tests.Missing", "enabled": true}]})");
    ASSERT_EQ(tests.size(), 6U);
    // Index 5 follows the five built-in tests; without data even those are left out.
    EXPECT_EQ(tests[5]->TestIntegration()[1].text, "Could not find test class");
    EXPECT_TRUE(IntegrationTestController::GetTests(std::nullopt).empty());
    EXPECT_TRUE(Logged("No test integration data file found!"));
}

}  // namespace
}  // namespace rozized
