#include "platform/render/atlas.h"

#include <set>

#include "support/engine_test.h"

namespace engine {
namespace {

constexpr float kPixelsPerUnit = SpriteFileHeader::kDrawingUnitsPerUnit;

class AtlasTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Content::Define("scenes/StageA.yaml", "children: {A: ~}");
        Content::Define("scenes/StageB.yaml", "children: {B: ~}");
        Atlas::Shared();
    }

    /// Each load of a sprite takes a place of its own on the page.
    const Sprite& Copy() { return *copies.emplace_back(Sprite::LoadAsset("particles/puff")); }

    Atlas::Region Find(const Sprite& sprite) {
        return Atlas::Shared().Find(sprite, kPixelsPerUnit, [this] { ++evictions; });
    }

    /// Packs a share of the first page in copies; the last one's region.
    Atlas::Region Fill(float share) {
        const Vec2 size = Find(Copy()).uv.Size();
        const int count = static_cast<int>(share / ((size.x + 2.0f / 4096) * (size.y + 2.0f / 2048)));
        Atlas::Region last{};
        for (int i = 1; i < count; ++i) last = Find(Copy());
        return last;
    }

    int evictions = 0;
    std::vector<std::unique_ptr<Sprite>> copies;
};

TEST_F(AtlasTest, RepeatVisitFindsWhatItDrewBeforeOnThePage) {
    // A scene shown for the first time starts on a fresh page.
    for (const char* stage : {"StageA", "StageB", "StageA"}) Scenes::LoadNow(stage);
    const Sprite& seen = Copy();
    const Atlas::Region before = Find(seen);
    Scenes::LoadNow("StageB");
    Find(Copy());
    Scenes::LoadNow("StageA");
    // Had the page started over, this one would take the place of the first.
    Find(Copy());
    const Atlas::Region after = Find(seen);
    EXPECT_EQ(after.image, before.image);
    EXPECT_EQ(after.uv.min, before.uv.min);
    EXPECT_EQ(after.uv.max, before.uv.max);
    EXPECT_EQ(evictions, 0);
}

TEST_F(AtlasTest, SceneThatNoLongerFitsBesideEarlierOnesStartsOnAFreshPage) {
    Scenes::LoadNow("StageA");
    Fill(0.55f);
    Scenes::LoadNow("StageB");
    Fill(0.55f);
    Scenes::LoadNow("StageA");
    Fill(0.55f);
    EXPECT_EQ(evictions, 0) << "the page started over halfway through a frame";
}

TEST_F(AtlasTest, PageFullOfEarlierScenesStartsOverAtItsSize) {
    Scenes::LoadNow("StageA");
    const Vec2 size = Find(Copy()).uv.Size();
    Scenes::LoadNow("StageB");
    Fill(0.55f);
    // The stage needs more now than when it was last shown.
    Scenes::LoadNow("StageA");
    const Atlas::Region last = Fill(0.55f);
    EXPECT_EQ(evictions, 1);
    EXPECT_FLOAT_EQ(last.uv.Size().y, size.y) << "the page grew for what no scene shows any more";
}

TEST_F(AtlasTest, SpriteKeepsItsPaintedPartWhenItComesBackOrStartsThePageOver) {
    Scenes::LoadNow("StageA");
    const Sprite& seen = Copy();
    const Rect painted = Find(seen).painted;
    ASSERT_LT(painted.Size().x * painted.Size().y, 0.9f) << "the picture should have clear margins";
    const auto expectSame = [&](const Rect& found) {
        EXPECT_EQ(found.min, painted.min);
        EXPECT_EQ(found.max, painted.max);
    };
    Atlas::Shared().Clear();
    expectSame(Find(seen).painted);
    // The copy that does not fit comes with a page that starts over.
    Atlas::Region last{};
    for (int i = 0; i < 100000 && evictions == 0; ++i) last = Find(Copy());
    ASSERT_EQ(evictions, 1);
    expectSame(last.painted);
    expectSame(Find(seen).painted);
}

TEST_F(AtlasTest, PagesOfWhatASceneShowedStartOverPastTheUsualSizeAndTheFrameThatStartedThemOverMayTakeMore) {
    Scenes::LoadNow("StageA");
    // The pages that hold sprites, counted until the next eviction.
    const auto pagesUntilEviction = [this] {
        const int before = evictions;
        std::set<unsigned> pages;
        while (evictions == before) pages.insert(Find(Copy()).image);
        return pages.size();
    };
    EXPECT_EQ(pagesUntilEviction(), 3u) << "a first page and two further ones, of 1280 and 640 rows";
    EXPECT_EQ(pagesUntilEviction(), 5u) << "up to 3840 rows in the frame that started over";
    RunFrames();
    EXPECT_EQ(pagesUntilEviction(), 3u);
}

TEST_F(AtlasTest, SpritesBeyondTheFirstPageGoOnFurtherPagesWithoutEvictingAndAStartAfterAShutdownHasOnlyTheFirst) {
    const Sprite& dot = Assets::Get<Sprite>("particles/dot");
    const Atlas::Region first = Find(dot);
    Atlas::Region last = first;
    while (last.image == first.image) last = Find(Copy());
    EXPECT_EQ(evictions, 0) << "what the frame drew so far had to go";
    EXPECT_EQ(Find(dot).image, first.image);
    Application::Shutdown();
    Application::Start(options);
    // The first page is there again, empty: the next sprite takes the place that the dot took at the first start.
    const Atlas::Region next = Find(Copy());
    EXPECT_EQ(next.image, first.image);
    EXPECT_EQ(next.uv.min, first.uv.min);
}

}  // namespace
}  // namespace engine
