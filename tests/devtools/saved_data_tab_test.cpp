/*
 * Works the Saved Data tab of the debug console through its widgets, against a snapshot service
 * running on this machine. The fixture opens the tab, and its helpers fill fields, click, and read
 * labels and rows by their path in the scene. Requests finish some time after a click, so the
 * tests poll for the expected text or rows before they go on. They cover the online panel from
 * login to deletion, a list longer than the tab shows, and the rules for names.
 */
#include "devtools/console/console.h"
#include "devtools/console/debug_console.h"
#include "devtools/saved_data/content_saved_data.h"
#include "platform/storage/settings.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/widgets/ui_button.h"
#include "platform/ui/widgets/ui_dropdown.h"
#include "platform/ui/widgets/ui_input_field.h"
#include "support/game_test.h"
#include "support/snapshot_service.h"

namespace rozized {
namespace {

using Controller = GameSnapshotController;

/// The Saved Data tab of the open console, with the snapshot service on this machine.
class SavedDataTabTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Set before the console opens, so the online panel has the service's address from its
        // first request.
        engine::Settings::Set(Controller::SETTING_SERVICE_ADDRESS, service.Url());
        DebugConsole::Instance()->Show();
        RunFrames();
        DebugConsole::Instance()->GetConsole().ShowHideButtons();
        RunFrames();
        Click("Button-Saved Data");
    }

    static std::string Text(std::string_view label) { return Named(label).GetComponent<engine::UiLabel>()->Text(); }
    static void Fill(std::string_view field, const std::string& text) {
        Named(field).GetComponent<engine::UiInputField>()->SetText(text);
        RunFrames();
    }
    // Polls the label until it has the text and returns false if the limit passes first, so
    // callers assert on it.
    static bool Await(std::string_view label, const std::string& text) {
        return RunUntil([&] { return Text(label) == text; }, 10);
    }
    static std::vector<std::string> Rows(std::string_view panel) {
        std::vector<std::string> names;
        for (const auto& entry : Named(panel).GetComponent<ContentSavedData>()->Entries()) {
            // The list can hold empty entries, which are no rows.
            if (entry) names.push_back(entry->GetSnapshot().name);
        }
        return names;
    }
    int ListRequests() const {
        // Compared by prefix, so whatever follows the path in the target does not matter.
        return static_cast<int>(std::ranges::count_if(service.Requests(), [](const auto& request) {
            return request.target.starts_with("/saved_data_manager/get");
        }));
    }
    // Only submits the form; the reply comes later and has to be awaited by the caller.
    void LogIn(const std::string& password) {
        Fill(kPanel + "/Login/Box/User/Input", "tester");
        Fill(kPanel + "/Login/Box/Password/Input", password);
        Click(kPanel + "/Login/Box/Login");
    }

    static inline const std::string kPanel = "Tab-Saved Data/Online";
    engine::SnapshotService service{"tester", "right one"};
};

TEST_F(SavedDataTabTest, TheOnlinePanelLogsInUploadsLoadsAndDeletes) {
    EXPECT_TRUE(IsShown(kPanel + "/Login"));
    Click(kPanel + "/Login/Box/Login");
    EXPECT_EQ(Text(kPanel + "/Login/Box/Info"), "Username/password cannot be empty.");

    LogIn("wrong one");
    ASSERT_TRUE(Await(kPanel + "/Login/Box/Info", "Authentication failed."));
    // A refused login empties the password field, so the second LogIn starts from a blank one.
    EXPECT_EQ(Named(kPanel + "/Login/Box/Password/Input").GetComponent<engine::UiInputField>()->Text(), "");

    LogIn("right one");
    ASSERT_TRUE(Await(kPanel + "/Login/Box/Info", "Authenticated successfully."));
    ASSERT_TRUE(RunUntil([] { return !IsShown(kPanel + "/Login"); }, 3));

    Click(kPanel + "/Tools/New");
    // The spaces at both ends are trimmed; the service gets "Before lunch".
    Fill(kPanel + "/NamePopup/Box/Field/Input", " Before lunch ");
    Click(kPanel + "/NamePopup/Box/Save");
    ASSERT_TRUE(Await(kPanel + "/Info", "Successfully uploaded game snapshot to server."));
    ASSERT_TRUE(RunUntil([&] { return Rows(kPanel) == std::vector<std::string>{"Before lunch"}; }, 5));
    EXPECT_THAT(service.Names(), testing::ElementsAre("Before lunch"));
    // An upload leaves no row in the local panel.
    EXPECT_THAT(Rows("Tab-Saved Data/Local"), testing::IsEmpty());

    Click(kPanel + "/View/List/ConsoleSnapshotEntry/Load");
    ASSERT_TRUE(Await(kPanel + "/Info", "Loaded 'Before lunch' snapshot"));

    Click(kPanel + "/View/List/ConsoleSnapshotEntry/Delete");
    // Delete only asks; the confirming click below starts the deletion.
    EXPECT_EQ(Text(kPanel + "/QuestionPopup/Box/Question"), "Delete 'Before lunch' snapshot?");
    Click(kPanel + "/QuestionPopup/Box/Confirm");
    ASSERT_TRUE(Await(kPanel + "/Info", "Deleted 'Before lunch' snapshot"));
    ASSERT_TRUE(RunUntil([&] { return Rows(kPanel).empty(); }, 5));

    // The service forgets the login: the form comes back, saying so.
    service.ServeReply("/saved_data_manager/get", R"({"status":"unauthenticated"})");
    Click(kPanel + "/Tools/Refresh");
    ASSERT_TRUE(RunUntil([] { return IsShown(kPanel + "/Login"); }, 5));
    EXPECT_EQ(Text(kPanel + "/Login/Box/Info"), "Not authenticated");
}

TEST_F(SavedDataTabTest, ALongListShowsItsFirstRowsOnlyInTheOrderChosen) {
    LogIn("right one");
    ASSERT_TRUE(Await(kPanel + "/Login/Box/Info", "Authenticated successfully."));
    // The login asks for the list itself; the long reply is for the refresh, not for that request.
    ASSERT_TRUE(RunUntil([&] { return ListRequests() == 1; }, 10));
    std::string files;
    // One entry a second: i = 8999 becomes 02:29:59, the newest. The padded names sort as text in
    // the same order as the dates.
    for (int i = 0; i < 9000; ++i) {
        files += fmt::format(R"({}{{"name":"s{:04}","creation_date":"2024-01-01 {:02}:{:02}:{:02}","url":"x"}})",
                             i ? "," : "", i, i / 3600, i / 60 % 60, i % 60);
    }
    service.ServeReply("/saved_data_manager/get", R"({"status":"success","files":[)" + files + "]}");
    Click(kPanel + "/Tools/Refresh");
    // A list of a megabyte is read and sorted whole, which takes a while on a busy machine.
    ASSERT_TRUE(RunUntil([&] { return !Rows(kPanel).empty(); }, 30));
    const std::vector<std::string> rows = Rows(kPanel);
    ASSERT_EQ(rows.size(), ContentSavedData::kMostRows);
    EXPECT_EQ(Named(kPanel + "/View/List").Children().size(), ContentSavedData::kMostRows);
    // Newest first is the order before a choice is made, so the hundred rows run from s8999 down
    // to s8900.
    EXPECT_EQ(rows.front(), "s8999");
    EXPECT_EQ(rows.back(), "s8900");
    EXPECT_EQ(Text(kPanel + "/Info"), "The first 100 of 9000 snapshots are shown");

    auto& order = *Named(kPanel + "/Tools/Order").GetComponent<engine::UiDropdown>();
    order.SetValue(static_cast<int>(ContentSavedData::SortByOrder::ASC));
    auto& by = *Named(kPanel + "/Tools/SortBy").GetComponent<engine::UiDropdown>();
    by.SetValue(static_cast<int>(ContentSavedData::SortByParameter::Name));
    RunFrames();
    // s0000 was not among the rows shown before, so the whole list is sorted again and then cut.
    EXPECT_EQ(Rows(kPanel).front(), "s0000");
    EXPECT_EQ(Rows(kPanel).back(), "s0099");
    // The old rows' objects are gone too, not added to.
    EXPECT_EQ(Named(kPanel + "/View/List").Children().size(), ContentSavedData::kMostRows);
}

TEST_F(SavedDataTabTest, ANameMustBeAFolderName) {
    struct Case {
        std::string name;
        bool accepted;
    };
    // Spaces around a name are allowed, but a name of spaces alone is empty once trimmed. The last
    // case gives its length, since a plain literal would end at the zero character and be the
    // valid "a".
    for (const Case& c : std::vector<Case>{{"a", true},
                                           {" spaced ", true},
                                           {"   ", false},
                                           {"", false},
                                           {"a/b", false},
                                           {"a\\b", false},
                                           {std::string("a\0b", 3), false}}) {
        EXPECT_EQ(CreateSnapshotPopup::ValidateInput(c.name), c.accepted) << c.name;
    }
    Click("Tab-Saved Data/Local/Tools/New");
    Fill("Tab-Saved Data/Local/NamePopup/Box/Field/Input", "a/b");
    // The button follows the same rule as the text is entered.
    EXPECT_FALSE(Named("Tab-Saved Data/Local/NamePopup/Box/Save").GetComponent<engine::UiButton>()->IsInteractable());
    EXPECT_EQ(SavedDataSnapshotEntry::GetFormattedLabel(nullptr),
              "Failed loading entry. Provided snapshot data is null.");
}

}  // namespace
}  // namespace rozized
