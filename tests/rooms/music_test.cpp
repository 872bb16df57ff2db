/*
 * Checks, case by case, the position at which a loop starts.
 */
#include "rooms/music/music_instrument_controller.h"

#include <gtest/gtest.h>

namespace rozized {
namespace {

TEST(InstrumentsInStep, ANewLoopJoinsTheFurthestOneWrappedIntoItsOwnLength) {
    struct Case {
        float furthest, length, start;
    };
    // Three lengths of 2.5 fit into 7.5, so that loop starts at 0; zero or negative lengths also
    // give 0.
    for (const Case& c :
         {Case{0, 3, 0}, Case{1.5f, 3, 1.5f}, Case{4, 3, 1}, Case{7.5f, 2.5f, 0}, Case{3, 0, 0}, Case{3, -1, 0}}) {
        EXPECT_FLOAT_EQ(MusicInstrumentController::JoinPosition(c.furthest, c.length), c.start)
            << c.furthest << " into " << c.length;
    }
}

}  // namespace
}  // namespace rozized
