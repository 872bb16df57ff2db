/*
 * Exercises the debug console through presses, typed text and clicks, and through direct calls to
 * its tabs and log rows. Seven presses on the strip at the top edge arm a text field; what is
 * entered there opens the console, shows the performance pop-up or disarms the field. The tests of
 * logs and tabs skip that path with Show() or go straight to a tab. Rows, buttons and fields are
 * looked up in the scene, so frames are run after a change to let them appear or go.
 */
#include "devtools/console/console.h"

#include "ads/services/ad_service.h"
#include "ads/services/ad_services.h"
#include "analytics/performance/scene_fps_tracker.h"
#include "devtools/console/content_ab.h"
#include "devtools/console/content_general.h"
#include "devtools/console/content_text.h"
#include "devtools/console/debug_console.h"
#include "platform/device/device.h"
#include "platform/input/input.h"
#include "platform/net/crypto.h"
#include "platform/storage/files.h"
#include "platform/storage/settings.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/widgets/ui_button.h"
#include "platform/ui/widgets/ui_input_field.h"
#include "services/config/ab_testing.h"
#include "services/config/app_config.h"
#include "services/storage/saved_data.h"
#include "support/game_test.h"

namespace rozized {
namespace {

using engine::Color;

class ConsoleTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The settings hold the SHA-512 digest of the password in hexadecimal rather than its
        // text. It is set again for each test, so a test that blanks it does not affect the next.
        engine::Settings::Set("console.key", engine::crypto::ToHex(engine::crypto::Sha512("open sesame")));
        RunFrames();
    }
    static DebugConsole& TheConsole() { return *DebugConsole::Instance(); }
    static ContentText& Logs() { return *TheConsole().GetConsole().Logs(); }
    static ConsoleButton& LogsButton() { return *TheConsole().GetConsole().GetButtonForTab("Logs"); }
    // Instances() is not limited to one tab, so rows are picked by the name of the entity three
    // levels above them. Empty references are passed over before that climb.
    static std::vector<engine::Ref<LogEntry>> LogRows() {
        std::vector<engine::Ref<LogEntry>> rows;
        for (const auto& row : LogEntry::Instances()) {
            if (row && row->GetEntity().Parent()->Parent()->Parent()->Name() == "Tab-Logs") rows.push_back(row);
        }
        return rows;
    }
    /// Presses in the middle of the top edge, where the console's tap strip is, or in the middle of the screen.
    static void Press(bool onStrip) {
        const engine::Vec2 screen(engine::Application::ScreenSize());
        // The y coordinate grows upwards, so screen.y - 10 lies just under the top edge.
        engine::Input::Press(0, onStrip ? engine::Vec2(screen.x / 2, screen.y - 10) : screen / 2.0f);
        // Frames run after each half, so the press and the release are met in different frames.
        RunFrames(2);
        engine::Input::Release(0);
        RunFrames(2);
    }
    static void Enter(const std::string& text) {
        // The field is there while the console is armed and the search result is used unchecked,
        // so Arm() has to come first. An entry that leaves the console armed can be followed by
        // another Enter().
        engine::UiInputField& field =
            *engine::Ref(engine::Scenes::FindEntity("DebugConsole/Input/Field"))->GetComponent<engine::UiInputField>();
        field.Focus();
        engine::Keyboard::Type(text);
        engine::Keyboard::Press(engine::Key::Return);
        RunFrames(2);
    }
    static void Arm() {
        for (int i = 0; i < DebugConsole::CLICK_THRESHOLD; ++i) Press(true);
    }
};

TEST_F(ConsoleTest, SevenPressesInARowArmTheFieldAndOnlyTheWholePasswordOpensIt) {
    // Thirteen presses in all, twelve of them on the strip, yet the one in the middle of the
    // screen starts the count again. Only the seventh unbroken press arms the field.
    for (int i = 0; i < 6; ++i) Press(true);
    Press(false);
    for (int i = 0; i < 6; ++i) Press(true);
    EXPECT_FALSE(TheConsole().IsArmed());
    Press(true);
    EXPECT_TRUE(TheConsole().IsArmed());
    // Presses on the strip must not be counted as actions of the ordinary buttons.
    EXPECT_EQ(ActionButton::actions_couted, 0);

    // Begins with the whole password, so a comparison of prefixes would wrongly accept it. The
    // failed entry disarms the console, which is why Arm() is needed again.
    Enter("open sesame and more");
    EXPECT_FALSE(TheConsole().IsArmed());
    EXPECT_FALSE(DebugConsole::IsOpen());
    Arm();
    Enter("open sesame");
    EXPECT_TRUE(DebugConsole::IsOpen());
    // The opening is also written to the saved data, as 1.
    EXPECT_EQ(SavedData::GetInt(DebugConsole::KEY_SAVED_STATE), 1);
}

TEST_F(ConsoleTest, WithoutADigestInTheSettingsPressesArmNothing) {
    // The console is already running with a digest at this point, so the test also shows that the
    // setting is consulted after start-up and not only once at the beginning.
    engine::Settings::Set("console.key", "");
    Arm();
    EXPECT_FALSE(TheConsole().IsArmed());
    EXPECT_FALSE(engine::Scenes::FindEntity("DebugConsole/Input"));
    EXPECT_EQ(ActionButton::actions_couted, 0);
}

TEST_F(ConsoleTest, TheStripLiesClearOfTheCornersWhereTheButtonsAre) {
    const engine::Vec2 screen(engine::Application::ScreenSize());
    // Both points are at the same height as a press on the strip, 10 under the top edge, and
    // differ from it only in x.
    for (const engine::Vec2& corner : {screen - engine::Vec2(10), engine::Vec2(10, screen.y - 10)}) {
        for (int i = 0; i < DebugConsole::CLICK_THRESHOLD; ++i) {
            engine::Input::Press(0, corner);
            RunFrames(2);
            engine::Input::Release(0);
            RunFrames(2);
        }
        EXPECT_FALSE(TheConsole().IsArmed());
    }
}

TEST_F(ConsoleTest, ThePerformancePopUpClosesByItsButtonAndWithTheConsole) {
    Arm();
    // This word is not the password, but it shows the pop-up and leaves the field armed, so the
    // next entry needs no new presses.
    Enter("performance");
    const engine::Ref<engine::Entity> popUp = engine::Scenes::FindEntity("PerformancePopUp");
    ASSERT_TRUE(popUp);
    EXPECT_TRUE(popUp->IsActive());
    // A wrong entry disarms the console, and the pop-up disappears with it.
    Enter("wrong");
    EXPECT_FALSE(TheConsole().IsArmed());
    EXPECT_FALSE(popUp->IsActive());

    ContentGeneral::SetPopUpEnabled(true);
    Arm();
    Enter("performance");
    EXPECT_TRUE(popUp->IsActive());
    // The second way to close it. The button hides the pop-up and clears its enabled flag but
    // leaves the console armed, unlike the wrong entry above.
    engine::Ref(engine::Scenes::FindEntity("PerformancePopUp/Close"))
        ->GetComponent<engine::UiButton>()
        ->OnClick.Raise();
    RunFrames();
    EXPECT_FALSE(popUp->IsActive());
    EXPECT_FALSE(ContentGeneral::PopUpEnabled());
    EXPECT_TRUE(TheConsole().IsArmed());
}

TEST_F(ConsoleTest, AnArmedFieldClosesAfterFifteenSecondsOfRealTimeEvenWhenTheGameStandsStill) {
    Arm();
    // With the scale at 0 game time stands still, so only real time can run the limit out: 14
    // seconds are under it, 15.5 over.
    engine::Time::SetScale(0);
    RunFor(14);
    EXPECT_TRUE(TheConsole().IsArmed());
    RunFor(1.5f);
    EXPECT_FALSE(TheConsole().IsArmed());
    EXPECT_FALSE(engine::Scenes::FindEntity("DebugConsole/Input"));
}

TEST_F(ConsoleTest, LinesLoggedBeforeTheOpeningArriveInOrderAndRepeatsOnlyCount) {
    engine::LogWarning("first");
    engine::LogWarning("again");
    engine::LogWarning("again");
    engine::LogWarning("again");
    engine::LogInfo("between");
    // Equal to the earlier three but separated from them by another line, so it starts a row of
    // its own. The counters are therefore 1, 3, 1, 1 and not 1, 4, 1.
    engine::LogWarning("again");
    // Everything above was logged before the console was shown, so the lines must have been kept
    // until now.
    TheConsole().Show();
    RunFrames();
    std::vector<std::string> tail;
    std::vector<int> counters;
    for (const auto& row : LogRows()) {
        tail.push_back(row->ShortText());
        counters.push_back(row->Counter());
    }
    // Start-up may have logged lines of its own, so only the last four rows are compared. The
    // assertion also keeps tail.end() - 4 from reaching before the start.
    ASSERT_GE(tail.size(), 4u);
    EXPECT_THAT(std::vector(tail.end() - 4, tail.end()), testing::ElementsAre("first", "again", "between", "again"));
    EXPECT_THAT(std::vector(counters.end() - 4, counters.end()), testing::ElementsAre(1, 3, 1, 1));
    // The full text of a row names the active scene on a line of its own.
    EXPECT_TRUE(engine::Contains(LogRows().back()->FullText(), "\n" + engine::Scenes::Active().Name() + "\n"));
}

TEST_F(ConsoleTest, AnErrorMarksTheLogsButtonRedAndAWarningCannotTurnItYellowUntilCleared) {
    TheConsole().Show();
    engine::LogError("broken");
    TakeErrors();
    engine::LogWarning("careful");
    EXPECT_TRUE(LogsButton().WarningEnabled());
    EXPECT_EQ(LogsButton().WarningColor(), Color(1, 0, 0, 1));
    TheConsole().GetConsole().ClearIndicator();
    // Once the indicator is cleared, a warning can colour the button again, now in yellow.
    engine::LogWarning("careful again");
    EXPECT_EQ(LogsButton().WarningColor(), Color(1, 235 / 255.0f, 4 / 255.0f, 1));
}

TEST_F(ConsoleTest, ARowShowsItsFirstLineCutAtAHundredCharacters) {
    // The two lengths sit on either side of the limit: a line of exactly 100 characters already
    // gets the dots, while one of 99 ends at its break without them. In the third case a break at
    // the very start does not end the line, or the row would be blank.
    const std::string hundred(100, 'a'), ninetyNine(99, 'b');
    EXPECT_EQ(Logs().AddLog(hundred, 3).ShortText(), hundred + "...");
    EXPECT_EQ(Logs().AddLog(ninetyNine + "\nmore", 3).ShortText(), ninetyNine);
    EXPECT_EQ(Logs().AddLog("\nstarts with a break", 3).ShortText(), "\nstarts with a break");
}

TEST_F(ConsoleTest, CollectedLogsEndWithTheSwitchesOfAdvertisingAndLeaveTheServiceRowsApart) {
    TheConsole().Show();
    RunFrames();
    Logs().AddLog("a line of the game", 3);
    // The service tab need not be active, so the search has to include inactive entities.
    engine::Scenes::FindEntity("Tab-SDK Debugging Logs", engine::Inactive::Include)
        ->GetComponent<ContentText>()
        ->AddLog("a line of a service", 0, 0);
    // The argument chooses the tab: false gathers the Logs rows, true those of the service tab.
    // Only the first kind ends with the advertising switches, so the second can be compared as a
    // whole.
    const std::string text = ContentText::GetLogsText(false);
    EXPECT_THAT(text, testing::HasSubstr("a line of the game\n"));
    EXPECT_THAT(text, testing::HasSubstr("AppConfig.settings.ads_enabled: False\n"));
    EXPECT_THAT(text, testing::HasSubstr("AppConfig.settings.interstitial_ads_enabled: False\n"));
    EXPECT_THAT(text, testing::HasSubstr("AdServices.state: "));
    EXPECT_THAT(text, testing::Not(testing::HasSubstr("a line of a service")));
    // The lines it printed are rows of the Logs tab, before the collection was made.
    EXPECT_LT(text.find("a line of the game"), text.find("AdServices.state: "));
    EXPECT_EQ(ContentText::GetLogsText(true), "a line of a service\n");
}

TEST_F(ConsoleTest, AShownListKeepsFiftyRowsAndAHiddenOneTrimsWhenShown) {
    TheConsole().Show();
    TheConsole().GetConsole().ShowHideButtons();
    TheConsole().GetConsole().ShowCustomTab(
        *engine::Ref(engine::Scenes::FindEntity("Tab-Logs", engine::Inactive::Include)));
    // One row over the limit of 50. The oldest go first, so row 0 is dropped along with anything
    // older and row 1 becomes the front.
    for (int i = 0; i < 51; ++i) Logs().AddLog(fmt::format("row {}", i), 3);
    RunFrames();
    ASSERT_EQ(LogRows().size(), 50u);
    EXPECT_EQ(LogRows().front()->ShortText(), "row 1");

    TheConsole().GetConsole().HideAllTabs();
    // A hidden list is not trimmed, so 50 + 10 gives 60 until the tab is shown again. The ten
    // equal texts stay ten rows: AddLog() does not fold repeats the way logged lines are folded.
    for (int i = 0; i < 10; ++i) Logs().AddLog("hidden", 3);
    RunFrames();
    EXPECT_EQ(LogRows().size(), 60u);
    TheConsole().GetConsole().ShowCustomTab(
        *engine::Ref(engine::Scenes::FindEntity("Tab-Logs", engine::Inactive::Include)));
    RunFrames();
    EXPECT_EQ(LogRows().size(), 50u);
}

TEST_F(ConsoleTest, CollectedLogsEndWithTheAdsStateAndOnlyAGoodWriteSaysSaved) {
    TheConsole().Show();
    Logs().AddLog("a row", 3);
    Logs().CopyLogs(false);
    const std::string copied = engine::Device::Clipboard();
    EXPECT_THAT(copied, testing::HasSubstr("a row\n"));
    for (const char* flag : {"ads_enabled", "rewarded_ads_enabled", "interstitial_ads_enabled"}) {
        // Either value will do here; what matters is that each switch has a line of its own.
        EXPECT_THAT(copied, testing::ContainsRegex(fmt::format("AppConfig.settings.{}: (True|False)\n", flag)));
    }
    EXPECT_THAT(copied, testing::HasSubstr(fmt::format("AdServices.state: {}\n", AdServices::state)));

    // A folder in the file's place makes the write fail, and the log says so with the path.
    engine::Time::SetWall(std::chrono::system_clock::now());
    // The name holds the hour and minute, so the expected path is built from the wall clock that
    // was just set.
    const std::string path = fmt::format("{}/_{}_{}_logs.txt", engine::Application::PersistentDataPath(),
                                         engine::Device::BundleId(), FormatLocalTime(engine::Time::Wall(), "%H:%M"));
    engine::files::MakeFolders(path);
    Logs().SaveLogs(false);
    // The outcome is reported through the log and may come some frames later, so the test waits up
    // to 5 seconds for the line.
    ASSERT_TRUE(RunUntil([&] { return Logged("Logs could not be saved in: " + path); }, 5));
    TakeErrors();
    EXPECT_FALSE(Logged("Logs were saved in"));

    // With the folder gone the same path can be written as a file, and now the success line has to
    // appear.
    engine::files::Remove(path);
    Logs().SaveLogs(false);
    ASSERT_TRUE(RunUntil([&] { return Logged("Logs were saved in: " + path); }, 5));
    EXPECT_THAT(engine::files::Read(path).value_or(""), testing::HasSubstr("a row\n"));
}

TEST_F(ConsoleTest, TheSpeedFieldClampsWhatIsTypedAndIgnoresWhatIsNoNumber) {
    ContentGeneral& general = *engine::Ref(engine::Scenes::FindEntity("Tab-General", engine::Inactive::Include))
                                   ->GetComponent<ContentGeneral>();
    const engine::UiInputField& field = *general.GetEntity().GetComponentInChildren<engine::UiInputField>();
    struct Case {
        const char* typed;
        float scale;
        const char* shown;
    };
    // The cases share one field and run in order, so the order matters. 10 is held at the upper
    // bound 5 and 0.1 at the lower bound 0.25, while abc and the empty text keep the 1.5 set just
    // before them and put it back into the field.
    for (const Case& c : std::vector<Case>{
             {"10", 5, "5"}, {"1.5", 1.5f, "1.5"}, {"abc", 1.5f, "1.5"}, {"", 1.5f, "1.5"}, {"0.1", 0.25f, "0.25"}}) {
        general.ChangeGameSpeed(c.typed);
        EXPECT_FLOAT_EQ(engine::Time::Scale(), c.scale) << c.typed;
        EXPECT_EQ(field.Text(), c.shown) << c.typed;
    }
    // The step carries its own sign: 0.25 plus -0.25 would stop the game, so it is held at 0.25.
    // The increase then gives 0.25 + 0.5 = 0.75.
    general.DecreaseGameSpeed(-0.25f);
    EXPECT_FLOAT_EQ(engine::Time::Scale(), 0.25f);
    EXPECT_EQ(field.Text(), "0.25");
    general.IncreaseGameSpeed(0.5f);
    EXPECT_EQ(field.Text(), "0.75");
}

TEST_F(ConsoleTest, ATestRowCountsItsVariantsAndAssignsTheOneChosenOrNone) {
    // One test with two variants and one with none, since their rows behave differently. They are
    // put into the settings before the console is shown and its rows are made.
    AppConfigABTest two{.test_id = 7, .percentage = 0.5, .enabled_countries = "DE", .variants = {{1, "a"}, {2, "b"}}};
    AppConfig::settings.ab_tests.tests = {two, AppConfigABTest{.test_id = 8}};
    TheConsole().Show();
    RunFrames();
    TheConsole().GetConsole().ShowHideButtons();
    RunFrames();
    // The tab's name holds a slash, so it is reached through the console rather than by a path.
    TheConsole().GetConsole().GetButtonForTab("A/B")->GetComponent<engine::UiButton>()->Click();
    ContentAB& tab = *engine::Scenes::FindFirst<ContentAB>();
    tab.InitEntries();
    RunFrames();
    const std::vector<ABTestGroup*> rows = engine::Scenes::FindAll<ABTestGroup>();
    ASSERT_EQ(rows.size(), 2u);
    std::vector<std::string> texts;
    for (const engine::UiLabel* label : rows[0]->GetEntity().GetComponentsInChildren<engine::UiLabel>()) {
        texts.push_back(label->Text());
    }
    // The percentage is stored as a fraction, so 0.5 is shown as 50.00 %.
    EXPECT_THAT(texts, testing::Contains("Test 7: DE, 50.00 %, 2 variants"));

    // The list is unfolded first, so that the rows of the variants are there to be found.
    engine::Ref(rows[0]->GetEntity().Find("Head/Expand"))->GetComponent<engine::UiButton>()->Click();
    RunFrames();
    const std::vector<ABTestVariantGroup*> variants = engine::Scenes::FindAll<ABTestVariantGroup>();
    ASSERT_EQ(variants.size(), 2u);
    // The second row is variant 2. The choice has to reach both the fields of ABTesting and the
    // saved data at once, as no frame runs before the checks.
    variants[1]->GetEntity().GetComponentInChildren<engine::UiButton>()->Click();
    EXPECT_EQ(ABTesting::test_id, 7);
    EXPECT_EQ(ABTesting::variant_id, 2);
    EXPECT_EQ(ABTesting::variant_parameters, "b");
    EXPECT_EQ(SavedData::GetInt("ab_test_variant_id"), 2);
    EXPECT_EQ(SavedData::GetString("ab_test_variant_parameters"), "b");

    // A test without variants is assigned whole, as variant 0.
    engine::Entity& lone = rows[1]->GetEntity();
    // There is nothing to unfold, so the Expand button is switched off and the test is assigned
    // from its head row.
    EXPECT_FALSE(engine::Ref(lone.Find("Head/Expand"))->IsActiveSelf());
    engine::Ref(lone.Find("Head/Assign"))->GetComponent<engine::UiButton>()->Click();
    EXPECT_EQ(ABTesting::test_id, 8);
    EXPECT_EQ(ABTesting::variant_id, 0);
    RunFrames();
    texts.clear();
    for (const engine::UiLabel* label : tab.GetEntity().GetComponentsInChildren<engine::UiLabel>()) {
        texts.push_back(label->Text());
    }
    EXPECT_THAT(texts, testing::IsSupersetOf({"Current test: 8", "Current variant: 0"}));
}

TEST_F(ConsoleTest, RemovingAndAddingATabAgainLeavesOneButton) {
    Console& console = TheConsole().GetConsole();
    // A name that no tab has must be passed over without harm.
    console.RemoveTab("No such tab");
    console.RemoveTab("Versions");
    DebugConsole::AddTab("Versions", engine::Template<>("ConsoleVersionsTab"));
    RunFrames();
    int buttons = 0;
    for (const engine::Entity* child : engine::Scenes::FindEntity("Bar/Menu", engine::Inactive::Include)->Children()) {
        // A removed button may still be listed among the children for a while, so only living ones
        // are counted.
        buttons += child->Name() == "Button-Versions" && child->IsAlive();
    }
    EXPECT_EQ(buttons, 1);
}

TEST(PackageVersionTest, DatesKeepTheirLeadingZeroAndAMissingDateLeavesABlank) {
    using namespace std::chrono_literals;
    // The day is padded to two digits, so the 5th appears as 05.
    EXPECT_EQ((PackageVersion{"Zentoria Base", "2.0.260", 2025y / 2 / 5}.ToString()),
              "Zentoria Base: 2.0.260 February 05, 2025");
    // The space before the date stays when there is no date, hence the blank at the end.
    EXPECT_EQ((PackageVersion{"Asset Delivery", "2.2.1"}.ToString()), "Asset Delivery: 2.2.1 ");
    // The formatted name is split before its inner capital, and the word Package is added.
    EXPECT_EQ((PackageVersion{"ZentBeacon", "1"}.GetFormattedName()), "Zent Beacon Package");
}

TEST_F(ConsoleTest, TheOpenConsoleHearsTheLastAdAMisconfiguredLocationAndTakesTheFrameRates) {
    // Raised while the console is still closed, yet LastAdInfo() has to know of it later, so the
    // listening cannot wait for the opening.
    AdService::OnAdCompleted.Raise("net1", "video", true);
    EXPECT_FALSE(SceneFPSTracker::showOnScreen);
    Arm();
    Enter("open sesame");
    ASSERT_TRUE(DebugConsole::IsOpen());
    EXPECT_TRUE(SceneFPSTracker::showOnScreen);
    EXPECT_FALSE(DebugErrorText::IsShown());
    AdServices::OnLocationMisconfigured.Raise();
    EXPECT_TRUE(DebugErrorText::IsShown());
    EXPECT_THAT(TheConsole().LastAdInfo(), testing::HasSubstr("net1"));

    // The frame rates are on screen only as long as the console is open; closing takes them away
    // again.
    TheConsole().Close();
    EXPECT_FALSE(SceneFPSTracker::showOnScreen);
}

}  // namespace
}  // namespace rozized
