/*
 * Converts colours to hue, saturation and value and back, comparing both directions with the same
 * table. Hue is a fraction of a full turn.
 */
#include "support/engine_test.h"

namespace engine {
namespace {

TEST(ColorTest, HueSaturationAndValueGoThereAndBack) {
    struct Case {
        Color color;
        Vec3 hsv;
    };
    // For {0, 0.5, 0.25} green leads, so hue is (2 + 0.25 / 0.5) / 6 = 5/12. The last but one
    // would get -1/12 and wraps to 11/12. Greys and black have no hue of their own and must give
    // 0.
    const Case cases[] = {
        {{1, 0, 0}, {0, 1, 1}},
        {{0.5f, 0.5f, 0.5f}, {0, 0, 0.5f}},
        {{1, 1, 0}, {1 / 6.0f, 1, 1}},
        {{0, 0.5f, 0.25f}, {5 / 12.0f, 1, 0.5f}},
        {{0.2f, 0.4f, 0.8f}, {0.6111111f, 0.75f, 0.8f}},
        {{1, 0, 0.5f}, {11 / 12.0f, 1, 1}},
        {{0, 0, 0}, {0, 0, 0}},
    };
    for (const auto& [color, hsv] : cases) {
        const Vec3 found = color.ToHsv();
        EXPECT_NEAR(found.x, hsv.x, 1e-5f) << color.ToHex();
        EXPECT_NEAR(found.y, hsv.y, 1e-5f) << color.ToHex();
        EXPECT_NEAR(found.z, hsv.z, 1e-5f) << color.ToHex();
        const Color back = Color::FromHsv(hsv.x, hsv.y, hsv.z);
        EXPECT_NEAR(back.r, color.r, 1e-5f);
        EXPECT_NEAR(back.g, color.g, 1e-5f);
        EXPECT_NEAR(back.b, color.b, 1e-5f);
        EXPECT_EQ(back.a, 1);
    }
    // Nothing is limited to 0..1: more than full saturation goes below black.
    EXPECT_NEAR(Color::FromHsv(0, 1.5f, 0.4f).g, -0.2f, 1e-5f);
}

}  // namespace
}  // namespace engine
