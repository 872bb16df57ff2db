/*
 * Checks that an error text reaches the banner only while the debug console is open, and that
 * showing without a text keeps the last one.
 */
#include "devtools/console/debug_console.h"
#include "support/game_test.h"

namespace rozized {
namespace {

using ErrorBannerTest = GameTest;

TEST_F(ErrorBannerTest, ShowsOnlyWhileTheConsoleIsOpenAndKeepsTheLastText) {
    // With the console closed the call is dropped, text included.
    DebugErrorText::Show("Ad Services Error. Check Console!");
    EXPECT_FALSE(DebugErrorText::IsShown());
    EXPECT_EQ(DebugErrorText::Text(), "Check console for errors!");

    DebugConsole::Instance()->Show();
    DebugErrorText::Show("Ad Services Error. Check Console!");
    DebugErrorText::Show();
    RunFrames();
    EXPECT_TRUE(DebugErrorText::IsShown());
    EXPECT_EQ(DebugErrorText::Text(), "Ad Services Error. Check Console!");

    DebugErrorText::Close();
    EXPECT_FALSE(DebugErrorText::IsShown());
}

}  // namespace
}  // namespace rozized
