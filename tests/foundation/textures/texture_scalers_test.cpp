/*
 * Scales a texture one pixel wide and two tall with each scaler and reads the red of the last
 * column from the bottom up.
 */
#include "foundation/textures/texture_scalers.h"

#include "support/engine_test.h"

namespace rozized {
namespace {

class TextureScalersTest : public engine::EngineTest {
protected:
    /// One pixel wide: black below, red above.
    TextureScalersTest() { texture.SetPixel({0, 1}, {200, 0, 0, 255}); }

    std::vector<int> RedsOfLastColumn() const {
        std::vector<int> reds;
        for (int y = 0; y < texture.Size().y; ++y) reds.push_back(texture.GetPixel({texture.Size().x - 1, y}).r);
        return reds;
    }

    // Initialised before the constructor's body runs, which then paints the upper pixel red.
    engine::Texture texture{{1, 2}, {0, 0, 0, 255}};
};

TEST_F(TextureScalersTest, PointRepeatsPixels) {
    TextureScale::Point(texture, 3, 4);
    EXPECT_THAT(RedsOfLastColumn(), testing::ElementsAre(0, 0, 200, 200));
}

TEST_F(TextureScalersTest, BilinearBlendsASourceOnePixelWide) {
    TextureScale::Bilinear(texture, 3, 4);
    // The rows lie 0, 0.25, 0.5 and 0.75 of the way from 0 to 200. With no pixel to the right, the
    // last column must repeat the single one.
    EXPECT_THAT(RedsOfLastColumn(), testing::ElementsAre(0, 50, 100, 150));
}

TEST_F(TextureScalersTest, DrawingKeepsThePictureUprightAndCanBeRepeated) {
    GPUTextureScaler::Scale(texture, 8, 8);
    GPUTextureScaler::Scale(texture, 4, 4);
    // Bounds rather than exact values, rising from dark to red; a flipped picture would fall
    // instead.
    EXPECT_THAT(RedsOfLastColumn(),
                testing::ElementsAre(testing::Lt(20), testing::Lt(100), testing::Gt(100), testing::Gt(180)));
}

}  // namespace
}  // namespace rozized
