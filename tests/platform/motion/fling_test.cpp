#include "platform/motion/fling.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

TEST(Fling, TheLastFramesOfASwipeGlideOnUntilTheFingerRests) {
    SwipeTracker swipe;
    for (float distance : {5, 1, 2, 3}) EXPECT_TRUE(swipe.Record(0.1f, distance, 0.25f));
    // Back to where the frames first cover the window, which may take one frame more than the window.
    EXPECT_FLOAT_EQ(swipe.Recent(0.2f).distance, 5);
    EXPECT_FLOAT_EQ(swipe.Recent(0.25f).distance, 6);
    EXPECT_FLOAT_EQ(swipe.Recent(10).distance, 11);

    // Resting up to the limit keeps the swipe; beyond it, the swipe is over, until the finger moves again.
    EXPECT_TRUE(swipe.Record(0.1f, 0, 0.25f));
    EXPECT_TRUE(swipe.Record(0.1f, 0, 0.25f));
    EXPECT_FALSE(swipe.Record(0.1f, 0, 0.25f));
    EXPECT_FLOAT_EQ(swipe.Recent(10).time, 0);
    EXPECT_TRUE(swipe.Record(0.1f, -4, 0.25f));
    EXPECT_FLOAT_EQ(swipe.Recent(10).distance, -4);

    EXPECT_FALSE(GlideDuration(0.4f, 1, 0.3f, 1.35f));
    EXPECT_FLOAT_EQ(*GlideDuration(-0.5f, 1, 0.3f, 1.35f), 1.35f);
    EXPECT_FLOAT_EQ(*GlideDuration(2, 1, 0.3f, 1.35f), 0.5f);
    EXPECT_FLOAT_EQ(*GlideDuration(10, 1, 0.3f, 1.35f), 0.3f);
}

TEST(Fling, ACoastCarriesTheSpeedItHadAndLosesTheSameShareEachSecond) {
    for (const float start : {300.0f, -300.0f}) {
        float speed = start, travelled = 0;
        for (int frame = 0; frame < 60; ++frame) travelled += Coast(speed, 1 / 60.0f, 0.1f, 2);
        EXPECT_NEAR(speed, start * 0.1f, 0.01f);
        // Each frame goes at the speed it starts with: 1/60 of the sum of a geometric series.
        const float kept = std::pow(0.1f, 1 / 60.0f);
        EXPECT_NEAR(travelled, start / 60 * (1 - 0.1f) / (1 - kept), 0.05f) << start;
    }
}

TEST(Fling, ACoastStopsOnceItIsNoFasterThanRest) {
    float speed = 2;
    EXPECT_EQ(Coast(speed, 1 / 60.0f, 0.1f, 2), 0);
    EXPECT_EQ(speed, 0);

    speed = 50;
    int frames = 0;
    while (Coast(speed, 1 / 60.0f, 0.1f, 2) != 0) ++frames;
    // 50 falls to 2 in log(2/50)/log(0.1) seconds, 1.40 s.
    EXPECT_NEAR(frames, 84, 1);
    EXPECT_EQ(speed, 0);
}

}  // namespace
}  // namespace engine
