/*
 * Draws a two-pixel sprite through a camera and reads the captured frame back to check filtering
 * and pixel changes; block reads are checked on a texture alone. Show builds the texture, sprite
 * and renderer, and At then turns a world position into the pixel drawn there.
 */
#include "platform/render/texture.h"

#include "platform/render/camera.h"
#include "platform/render/frame.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "support/engine_test.h"

namespace engine {
namespace {

constexpr Pixel kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255};

class TextureTest : public EngineTest {
protected:
    TextureTest() { options.screenSize = {200, 100}; }
    void SetUp() override {
        EngineTest::SetUp();
        camera = &Spawn<Camera>("Camera: {size: 5, background: '#000000'}");
    }

    /// Two pixels, red then blue, stretched over eight units.
    void Show(Texture::Filter filter) {
        texture = std::make_shared<Texture>(Vec2i(2, 1), kRed);
        texture->SetPixel({1, 0}, kBlue);
        texture->SetFilter(filter);
        // Two pixels at 0.25 pixels per unit give the eight units, centred on the origin: red from
        // -4 to 0, blue from 0 to 4.
        sprite = Sprite::Create(texture, {0.5f, 0.5f}, 0.25f);
        Spawn<SpriteRenderer>("SpriteRenderer: {}").SetSprite(sprite.get());
    }
    // Captures anew on each call, so a change made to the texture between two calls can show.
    Pixel At(Vec2 world) const { return Frame::Capture()->GetPixel(camera->WorldToScreen(world)); }

    Ref<Camera> camera;
    std::shared_ptr<Texture> texture;
    std::unique_ptr<Sprite> sprite;
};

TEST_F(TextureTest, PointFilteringKeepsHardPixelsWhereSmoothBlends) {
    Show(Texture::Filter::Point);
    EXPECT_EQ(At({-0.3f, 0}), kRed);
    EXPECT_EQ(At({0.3f, 0}), kBlue);
    texture->SetFilter(Texture::Filter::Smooth);
    // The pixel centres lie at -2 and 2, so -0.3 is 1.7 / 4 = 42.5% of the way to blue.
    const Pixel blend = At({-0.3f, 0});
    EXPECT_GT(blend.b, 0);
    EXPECT_GT(blend.r, 0);
}

TEST_F(TextureTest, ChangedPixelsShowAtTheNextDrawWithoutAnythingElse) {
    Show(Texture::Filter::Point);
    EXPECT_EQ(At({2, 0}), kBlue);
    const std::vector<Pixel> red(1, kRed);
    texture->SetPixels({1, 0}, {1, 1}, red);
    EXPECT_EQ(At({2, 0}), kRed);
}

TEST_F(TextureTest, BlockReadsGiveClearOutsideTheTexture) {
    Texture texture({3, 2}, kRed);
    texture.SetPixel({2, 1}, kBlue);
    // The block covers x 1 to 3 and y 1 to 2, row by row: only (1, 1) and (2, 1) lie inside, so
    // indices 2 to 5 are clear.
    const std::vector<Pixel> block = texture.GetPixels({1, 1}, {3, 2});
    ASSERT_EQ(block.size(), 6u);
    EXPECT_EQ(block[0], kRed);
    EXPECT_EQ(block[1], kBlue);
    for (int i = 2; i < 6; ++i) EXPECT_EQ(block[i], Pixel()) << i;
    EXPECT_TRUE(texture.GetPixels({5, 5}, {2, 2}) == std::vector<Pixel>(4));
}

}  // namespace
}  // namespace engine
