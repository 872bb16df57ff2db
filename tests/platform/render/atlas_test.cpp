#include "platform/render/gpu/atlas.h"

#include "support/engine_test.h"

namespace engine {
namespace {

constexpr float kPixelsPerUnit = SpriteFileHeader::kDrawingUnitsPerUnit;

class AtlasTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Content::Define("scenes/NextStage.yaml", "children: {A: ~}");
    }

    /// Each load of a sprite takes a place of its own on the page.
    const Sprite& Copy() { return *copies.emplace_back(Sprite::LoadAsset("particles/puff")); }

    Atlas::Region Find(const Sprite& sprite) {
        return Atlas::Shared().Find(sprite, kPixelsPerUnit, [this] { ++evictions; });
    }

    int evictions = 0;
    std::vector<std::unique_ptr<Sprite>> copies;
};

TEST_F(AtlasTest, PageKeepsWhatEarlierScenesDrewAcrossASceneChange) {
    const Sprite& seen = Copy();
    const Atlas::Region before = Find(seen);
    Scenes::LoadNow("NextStage");
    // Had the page started over, this one would take the place of the first.
    Find(Copy());
    const Atlas::Region after = Find(seen);
    EXPECT_EQ(after.image, before.image);
    EXPECT_EQ(after.uv.min, before.uv.min);
    EXPECT_EQ(after.uv.max, before.uv.max);
    EXPECT_EQ(evictions, 0);
}

TEST_F(AtlasTest, PageFullOfEarlierScenesStartsOverAtItsSize) {
    const Atlas::Region first = Find(Copy());
    const Vec2 size = first.uv.Size();
    // A little over half of the first page each, so that neither scene alone fills it.
    const int half = static_cast<int>(0.55f / ((size.x + 2.0f / 4096) * (size.y + 2.0f / 2048)));
    for (int i = 1; i < half; ++i) Find(Copy());
    ASSERT_EQ(evictions, 0);

    Scenes::LoadNow("NextStage");
    Atlas::Region last{};
    for (int i = 0; i < half; ++i) last = Find(Copy());
    EXPECT_FLOAT_EQ(last.uv.Size().y, size.y) << "the page grew for what no scene shows any more";
}

}  // namespace
}  // namespace engine
