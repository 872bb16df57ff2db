#include "platform/core/screen_size.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(ScreenSizeTest, AWindowShrinksToTheDisplayInItsOwnShapeAndNeverGrows) {
    struct Case {
        Vec2i wanted, room, fitted;
    };
    for (const Case& c : {
             Case{{1280, 720}, {1920, 1050}, {1280, 720}},  // room enough
             Case{{1280, 720}, {1024, 740}, {1024, 576}},   // too wide: a 4:3 display
             Case{{1280, 720}, {1366, 500}, {888, 500}},    // too high
             Case{{1280, 720}, {640, 300}, {533, 300}},     // both, the narrower side decides
             Case{{1280, 720}, {0, 0}, {1280, 720}},        // a display that says nothing
         }) {
        EXPECT_EQ(FitScreenSize(c.wanted, c.room), c.fitted) << c.room.x << "x" << c.room.y;
    }
}

}  // namespace
}  // namespace engine
