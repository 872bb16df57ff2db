/*
 * Checks which log calls get through, how text and colours are formatted and which moves of an
 * entity are traced. Captured output is searched with Logged, and the stored preferences have to
 * be set before InitializeLogDLL runs.
 */
#include "foundation/helpers/transform_extensions.h"
#include "foundation/logging/log_wrapper_manager.h"
#include "platform/storage/preferences.h"
#include "support/engine_test.h"

namespace rozized {
namespace {

using LogTest = engine::EngineTest;

TEST_F(LogTest, StartsSilencedWhateverIsStoredAndThenFiltersByArea) {
    engine::Preferences::SetInt("log_wrapper_ignore_logs", -1);
    engine::Preferences::SetString("log_wrapper_pass_through_areas", "Item;;Gone;Sounds");
    LogWrapperManager::InitializeLogDLL();
    EXPECT_TRUE(Logged("'Gone' not found"));
    Log::Error("too early");

    Log::UpdateLoggerState(false);
    Log::Message("wanted", Colors::orange, LogArea::Sounds);
    Log::MessageFormat("plain {0}", 1);
    // The area passed as an argument fills the placeholder and also selects the filter; "plain"
    // above names no area and is held back.
    Log::WarningFormat("warned {0}", LogArea::Item);
    EXPECT_FALSE(Logged("too early"));
    EXPECT_TRUE(Logged("<color=#FFA500>wanted</color>"));
    EXPECT_FALSE(Logged("plain"));
    EXPECT_TRUE(Logged("warned Item"));
}

TEST_F(LogTest, ColoursTintPlaceholdersInTheirOrderInTheText) {
    const auto red = Colors::red;
    EXPECT_EQ(Log::FormatString("{0} {1}", {"a", red, 2}), "<color=#FF0000>a</color> 2");
    // Colours take no placeholder number. Here {1} comes first in the text, so the single colour
    // goes to "b".
    EXPECT_EQ(Log::FormatString("{1} {0}", {"a", red, "b"}), "<color=#FF0000>b</color> a");
    EXPECT_EQ(Log::FormatString("{0}", {Colors::green, red, "a", Colors::blue}), "<color=#FF0000>a</color>");
    EXPECT_EQ(Log::FormatString("{0:.1f}", {1.26f, engine::Color::Clear()}), "1.3");

    // A surplus argument fails just like a missing one, and each failure records an error.
    EXPECT_EQ(Log::FormatString("{0}", {1, 2}), "String format with exception: {0}");
    EXPECT_EQ(Log::FormatString("{3}", {1}), "String format with exception: {3}");
    EXPECT_EQ(TakeErrors().size(), 2u);
}

TEST_F(LogTest, MovesAreTracedUnlessTinyOrContinuous) {
    LogWrapperManager::EnableLogging();
    engine::Entity& cup = engine::Entity::Create("Cup");
    TransformExtensions::SetPosition(cup, {1e-6f, 0, 0});
    EXPECT_EQ(cup.Position().x, 0);
    TransformExtensions::SetPosition(cup, {1, 2, 3}, TransformActionTag::SeekItem);
    TransformExtensions::SetLocalPositionX(cup, 4);
    EXPECT_FALSE(Logged("Cup"));
    // Neither the SeekItem move nor SetLocalPositionX was traced, yet both took effect: x is 4 and
    // z is 3 in the line logged here.
    TransformExtensions::SetYPosition(cup, 5);
    EXPECT_TRUE(Logged("SetPosition: (4.00, 5.00, 3.00) SetYPosition Cup"));
}

}  // namespace
}  // namespace rozized
