/*
 * Draws small scenes and reads pixels back to check what ends up where. The fixture's camera shows
 * 20 by 10 world units on a 200 by 100 screen, so one unit is ten pixels and the origin is in the
 * middle. Squares are white and take the colour of their renderer, so a pixel tells which one is
 * in front. Many tests change the scene between two probes, and each probe captures a new frame.
 * Others feed a Batcher directly, in a scope that ends before the target is read. Differences in
 * the count of draw calls show what was merged or left out.
 */
#include "platform/render/atlas.h"
#include "platform/render/batcher.h"
#include "platform/render/camera.h"
#include "platform/render/frame.h"
#include "platform/render/material.h"
#include "platform/render/render_target.h"
#include "platform/render/sorting_group.h"
#include "platform/render/sprite_renderer.h"
#include "support/engine_test.h"

namespace engine {
namespace {

// kBlack is the camera's background, so it means that nothing was drawn there. It is opaque,
// unlike the Pixel() expected from targets that were left clear.
constexpr Pixel kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kBlack{0, 0, 0, 255};

class DrawingTest : public EngineTest {
protected:
    // GoogleTest runs the constructor before SetUp, so the screen size is already set when the
    // engine's own SetUp runs.
    DrawingTest() { options.screenSize = {200, 100}; }
    void SetUp() override {
        EngineTest::SetUp();
        camera = &Spawn<Camera>("Camera: {size: 5, background: '#000000'}");
    }

    /// Every renderer without a sprite shows a white square of two units.
    Entity& SpawnSquares(std::string_view yaml) {
        Entity& root = Spawn(yaml);
        // This covers the whole subtree. A renderer whose YAML names a sprite keeps it.
        for (auto* renderer : root.GetComponentsInChildren<SpriteRenderer>()) {
            if (!renderer->GetSprite()) renderer->SetSprite(square.get());
        }
        return root;
    }
    // Each call captures a frame of its own, so two probes in a row also test what is carried over
    // from one frame to the next.
    Pixel At(Vec2 world) const { return Frame::Capture()->GetPixel(camera->WorldToScreen(world)); }

    Ref<Camera> camera;
    std::unique_ptr<Sprite> square =
        Sprite::Create(std::make_shared<Texture>(Vec2i(2), Pixel::From(Color::White())), {0.5f, 0.5f}, 1);
};

TEST_F(DrawingTest, LayerThenOrderThenDepthDecideWhatIsDrawnAndPickedInFront) {
    // Both squares cover the origin, and only the front one is red. In turn: a layer outweighs any
    // order, order outweighs depth, and a depth difference of 0.0001 still counts at 144, where
    // neighbouring floats are about 0.000015 apart. A group's order outweighs the orders inside
    // it. The last front is mirrored, turned to face away and has no depth scale, and it must
    // still be drawn.
    const std::pair<const char*, const char*> frontAndBack[] = {
        {"SpriteRenderer: {layer: Foreground, order: -5, color: '#FF0000'}", "SpriteRenderer: {order: 32767}"},
        {"position: [0, 0, 140], SpriteRenderer: {order: 1, color: '#FF0000'}", "SpriteRenderer: {}"},
        {"position: [0, 0, -144.0001], SpriteRenderer: {color: '#FF0000'}",
         "position: [0, 0, -144], SpriteRenderer: {}"},
        {"SortingGroup: 2, SpriteRenderer: {order: -9, color: '#FF0000'}",
         "SortingGroup: 1, SpriteRenderer: {order: 9}"},
        {"scale: [-1, 1, 0], rotation: [0, 180, 0], SpriteRenderer: {order: 1, color: '#FF0000'}",
         "SpriteRenderer: {}"},
    };
    for (const auto& [front, back] : frontAndBack) {
        Entity& root = SpawnSquares(fmt::format("children: {{Front: {{{}}}, Back: {{{}}}}}", front, back));
        EXPECT_EQ(At({0, 0}), kRed) << front;
        // The sort keys have to rank the pair the same way as the picture does.
        EXPECT_TRUE(SortKey::Of(*root.Find("Front")) > SortKey::Of(*root.Find("Back"))) << front;
        DestroyNow(root);
    }
}

TEST_F(DrawingTest, NestedGroupLeavesItsParentBySortingAtRootOrReparenting) {
    Entity& root = SpawnSquares(R"(
children:
  Counter: {SpriteRenderer: {order: 5, color: "#0000FF"}}
  Body:
    SortingGroup: 1
    children: {Hand: {SortingGroup: 10, children: {Cup: {SpriteRenderer: {color: "#FF0000"}}}}})");
    Entity& hand = *root.Find("Body/Hand");
    // Hand's order of 10 counts only inside Body, whose own order of 1 is below the counter's 5.
    // Once Hand sorts at the root, or hangs directly under it, its 10 is compared with the 5 and
    // the red cup wins.
    EXPECT_EQ(At({0, 0}), kBlue);
    hand.GetComponent<SortingGroup>()->SetSortAtRoot(true);
    EXPECT_EQ(At({0, 0}), kRed);
    hand.GetComponent<SortingGroup>()->SetSortAtRoot(false);
    EXPECT_EQ(At({0, 0}), kBlue);
    hand.SetParent(&root);
    EXPECT_EQ(At({0, 0}), kRed);
    // Without its group the cup is sorted by its own order, which is below 5.
    hand.GetComponent<SortingGroup>()->SetEnabled(false);
    EXPECT_EQ(At({0, 0}), kBlue);
}

TEST_F(DrawingTest, MasksActOnlyInsideTheirGroup) {
    SpawnSquares(R"(
children:
  Bowl:
    SortingGroup:
    children:
      Mask: {SpriteMask: {size: [2, 2]}}
      In: {scale: 3, SpriteRenderer: {color: "#FF0000", maskInteraction: VisibleInsideMask}}
      Out: {scale: 3, SpriteRenderer: {color: "#00FF00", maskInteraction: VisibleOutsideMask}}
  Stranger: {scale: 9, SpriteRenderer: {order: 1, color: "#0000FF", maskInteraction: VisibleInsideMask}}
  Plain: {position: [6, 0], SpriteRenderer: {order: 2, color: "#0000FF"}})");
    // The mask covers -1 to 1 and both bowl squares cover -3 to 3, so red shows at 0 and green at
    // 2. The stranger covers -9 to 9 in front of the bowl. If it saw the bowl's mask, the origin
    // would be blue.
    EXPECT_EQ(At({0, 0}), kRed);
    EXPECT_EQ(At({2, 0}), kGreen);
    // Only the stranger reaches this point, and with no mask of its own to be inside of, it draws
    // nothing.
    EXPECT_EQ(At({4, 0}), kBlack);
    EXPECT_EQ(At({6, 0}), kBlue);
}

TEST_F(DrawingTest, MaterialIsSharedUntilCopiedAndShadesByHeight) {
    Entity& root = SpawnSquares(R"(
children:
  Left: {position: [-5, 0], scale: 4, SpriteRenderer: {}}
  Right: {position: [5, 0], scale: 4, SpriteRenderer: {}})");
    Material shared(Shading::Gradient);
    const auto renderers = root.GetComponentsInChildren<SpriteRenderer>();
    for (SpriteRenderer* renderer : renderers) renderer->SetMaterial(&shared);
    // The copy is taken before the shared colours are set, so none of them may reach the right
    // square. If they did, its middle would be green.
    renderers[1]->OwnMaterial().SetColor("_TopColor", kBlue.ToColor());
    shared.SetColor("_TopColor", kRed.ToColor());
    shared.SetColor("_MiddleColor", kGreen.ToColor());
    shared.SetColor("_BottomColor", kBlue.ToColor());

    // The squares reach from -4 to 4, so this point is 0.1 below the top edge. A linear blend to
    // the middle colour would leave about 249 of 255 there, hence a bound instead of an exact
    // colour.
    EXPECT_GT(At({-5, 3.9f}).r, 240);
    EXPECT_GT(At({-5, 0}).g, 240);
    EXPECT_GT(At({-5, -3.9f}).b, 240);
    EXPECT_EQ(At({5, 0}), kBlue);
}

TEST_F(DrawingTest, BakedSpritesStandUprightAndShareOneDrawCall) {
    SpawnSquares(R"(
children:
  Drop: {scale: 10, SpriteRenderer: {sprite: particles/drop, color: "#FF0000"}}
  Dots: {position: [6, 0], SpriteRenderer: {sprite: particles/dot, drawMode: Tiled, size: [5.6, 0.56], color: "#00FF00"}})");
    const int before = Batcher::DrawCalls();
    EXPECT_EQ(At({1.5f, -1.5f}), kRed);
    // The count only ever runs on, so the difference is what this one frame took: a single call
    // for two different sprites.
    EXPECT_EQ(Batcher::DrawCalls() - before, 1);
    EXPECT_EQ(At({1.5f, 1.5f}), kBlack) << "a drop is narrow at the top";
    // A width of 5.6 holds ten tiles of 0.56. With the row centred on 6, a seam falls at 6 and the
    // middle of the next tile at 6.28.
    EXPECT_GT(At({6.28f, 0}).g, 200);
    EXPECT_LT(At({6, 0.22f}).g, 60) << "between two tiles";
}

TEST_F(DrawingTest, WhatOpaquePicturesInFrontCoverTogetherIsNotDrawnAtAll) {
    // Two walls that meet in the middle of the view and reach past its edges.
    const char* kWalls = R"(
children:
  Left: {position: [-14, 5], SpriteRenderer: {sprite: home/wallpaper_brick}}
  Right: {position: [14, 5], SpriteRenderer: {sprite: home/wallpaper_brick}})";
    Entity& walls = Spawn(kWalls);
    // If the wall did not count as filling its bounds, nothing behind it could be skipped and the
    // rest of the test would prove nothing.
    ASSERT_TRUE(walls.Find("Left")->GetComponent<SpriteRenderer>()->FillsItsBounds());
    const std::shared_ptr<Texture> bare = Frame::Capture();
    Entity& behind = SpawnSquares("{scale: 4, SpriteRenderer: {order: -1, color: '#FF0000'}}");

    const auto drawCalls = [] {
        const int before = Batcher::DrawCalls();
        Frame::Capture();
        return Batcher::DrawCalls() - before;
    };
    // One call serves both walls, and the red square behind them adds none.
    EXPECT_EQ(drawCalls(), 1);
    EXPECT_EQ(Frame::Capture()->GetPixels({0, 0}, {200, 100}), bare->GetPixels({0, 0}, {200, 100}));
    const struct {
        const char* change;
        std::function<void(Entity&)> make;
    } leaks[] = {
        {"turned", [](Entity& wall) { wall.SetEulerAngles({0, 0, 5}); }},
        {"see-through", [](Entity& wall) { wall.GetComponent<SpriteRenderer>()->SetAlpha(0.5f); }},
        {"moved aside", [](Entity& wall) { wall.SetPosition({16, 5, 0}); }},
    };
    // The square is drawn again: it takes a draw call of its own.
    SpriteRenderer& square = *behind.GetComponent<SpriteRenderer>();
    for (const auto& [change, make] : leaks) {
        Entity& right = *walls.Find("Right");
        make(right);
        square.SetEnabled(false);
        // Counted after the change and without the square, because a changed wall may need a
        // different number of calls itself.
        const int without = drawCalls();
        square.SetEnabled(true);
        EXPECT_EQ(drawCalls(), without + 1) << change;
        // Each round ends with a new, unchanged wall, so the changes do not add up. The reference
        // to the old wall is dead from here on.
        DestroyNow(right);
        Spawn("{name: Right, position: [14, 5], SpriteRenderer: {sprite: home/wallpaper_brick}}").SetParent(&walls);
    }
    DestroyNow(behind);
}

TEST_F(DrawingTest, PictureSurvivesTheAtlasOverflowingInMidFrame) {
    // Each load of a sprite takes a place of its own, and these need more than the largest page.
    std::vector<std::unique_ptr<Sprite>> copies(2500);
    for (auto& copy : copies) copy = Sprite::LoadAsset("particles/puff");
    const RenderTarget target({400, 200});
    {
        Batcher batcher(&target, Mat4(1));
        const Rect whole{{0, 0}, {1, 1}};
        // Queued first, so its place in the atlas is the one at stake when the pages overflow
        // under the copies that follow.
        batcher.AddQuad(&Assets::Get<Sprite>("particles/dot"),
                        Batcher::MakeQuad(Mat4(1), {{0, 0}, {200, 200}}, whole, kRed.ToColor()));
        for (const auto& copy : copies) {
            batcher.AddQuad(copy.get(), Batcher::MakeQuad(Mat4(1), {{280, 80}, {400, 200}}, whole, kGreen.ToColor()));
        }
    }
    const std::shared_ptr<Texture> picture = target.ReadPixels();
    EXPECT_EQ(picture->GetPixel({100, 100}), kRed);
    // The dot is round, so the corner of its quad stays clear. A quad that read from another
    // picture's place could put colour here.
    EXPECT_EQ(picture->GetPixel({2, 2}), Pixel());
    EXPECT_EQ(picture->GetPixel({340, 140}), kGreen);
}

TEST_F(DrawingTest, FurtherAtlasPagesThatACrowdedSceneTookGoWithTheScene) {
    Atlas& atlas = Atlas::Shared();
    const Sprite& dot = Assets::Get<Sprite>("particles/dot");
    const unsigned firstPage = atlas.Find(dot, 100, [] {}).image;
    std::vector<std::unique_ptr<Sprite>> copies;
    // The page starts out equal to the first one, so the body runs at least once and copies.back()
    // below is valid. The copies are kept alive while the page fills up.
    for (unsigned page = firstPage; page == firstPage;) {
        copies.push_back(Sprite::LoadAsset("particles/puff"));
        page = atlas.Find(*copies.back(), 100, [] {}).image;
    }

    Content::Define("scenes/TestStage.yaml", "children: {Empty: {}}");
    Scenes::LoadNow("TestStage");
    // This is the sprite that had to go on a further page. After the scene change it is placed on
    // the first one again.
    EXPECT_EQ(atlas.Find(*copies.back(), 100, [] {}).image, firstPage);
}

TEST_F(DrawingTest, BatchLongerThanItsIndicesReachIsDrawnWhole) {
    const RenderTarget target({400, 200});
    const int before = Batcher::DrawCalls();
    {
        Batcher batcher(&target, Mat4(1));
        const Rect whole{{0, 0}, {1, 1}};
        // 65532 corners: the second triangle below no longer fits.
        for (int i = 0; i < 16383; ++i) {
            batcher.AddQuad(nullptr, Batcher::MakeQuad(Mat4(1), {{0, 0}, {100, 200}}, whole, kRed.ToColor()));
        }
        const Color green = kGreen.ToColor(), blue = kBlue.ToColor();
        const Vertex triangles[] = {{{100, 0}, {0, 0}, green}, {{200, 0}, {0, 0}, green}, {{100, 200}, {0, 0}, green},
                                    {{300, 0}, {0, 0}, blue},  {{400, 0}, {0, 0}, blue},  {{400, 200}, {0, 0}, blue}};
        // The first triangle brings the batch to 65535 corners and the second would make 65538,
        // more than the 65536 that a 16-bit index can tell apart. The batch must therefore split
        // between the two triangles.
        batcher.AddTriangles(nullptr, triangles);
    }
    EXPECT_EQ(Batcher::DrawCalls() - before, 2);
    const std::shared_ptr<Texture> picture = target.ReadPixels();
    EXPECT_EQ(picture->GetPixel({50, 100}), kRed);
    EXPECT_EQ(picture->GetPixel({120, 20}), kGreen);
    EXPECT_EQ(picture->GetPixel({390, 20}), kBlue);
    // At a height of 180 the blue triangle begins only at x = 390, so this point is clear.
    EXPECT_EQ(picture->GetPixel({310, 180}), Pixel());
}

TEST_F(DrawingTest, FrameAfterFrameShowsWhatMovedChangedOrWentAmongWhatStayed) {
    Entity& root = SpawnSquares(R"(
children:
  Left: {position: [-6, 0], SpriteRenderer: {color: "#FF0000"}}
  Middle: {position: [0, 0], SpriteRenderer: {color: "#00FF00"}}
  Right: {position: [6, 0], SpriteRenderer: {color: "#0000FF"}})");
    EXPECT_EQ(At({-6, 0}), kRed);
    EXPECT_EQ(At({0, 0}), kGreen);

    root.Find("Middle")->SetPosition({0, 3, 0});
    // The old place must be empty as well as the new one filled, which shows that the kept data
    // was replaced.
    EXPECT_EQ(At({0, 0}), kBlack);
    EXPECT_EQ(At({0, 3}), kGreen);
    EXPECT_EQ(At({6, 0}), kBlue);

    // A pass that keeps nothing, drawn in between, leaves the next frame alone.
    const RenderTarget target({10, 10});
    {
        Batcher batcher(&target, Mat4(1));
        batcher.AddQuad(nullptr, Batcher::MakeQuad(Mat4(1), {{0, 0}, {10, 10}}, {{0, 0}, {1, 1}}, kBlue.ToColor()));
    }
    root.Find("Right")->GetComponent<SpriteRenderer>()->SetColor(kRed.ToColor());
    // The new colour has to arrive even though another pass was drawn since the last frame.
    EXPECT_EQ(At({6, 0}), kRed);
    EXPECT_EQ(At({0, 3}), kGreen);
    // The frames captured since then must not have touched the other target.
    EXPECT_EQ(target.ReadPixels()->GetPixel({5, 5}), kBlue);

    DestroyNow(*root.Find("Left"));
    EXPECT_EQ(At({-6, 0}), kBlack);
    EXPECT_EQ(At({0, 3}), kGreen);
    EXPECT_EQ(At({6, 0}), kRed);
}

TEST_F(DrawingTest, KeptBatchesTakeTurnsAndBringEachSetUpToDateSinceItsOwnLastPass) {
    // A row of 64 quads a pixel wide, which spans several of the blocks that are compared. A pass may be sent while
    // the driver still draws the one before, so it writes the other set of buffers, which holds the pass before that.
    const RenderTarget target({64, 1});
    gpu::Batches batches;
    const auto draw = [&](const std::vector<Pixel>& columns) {
        {
            // The third argument outlives the batcher, so what one pass wrote is still there for a
            // later one to compare with.
            Batcher batcher(&target, Mat4(1), &batches);
            for (std::size_t x = 0; x < columns.size(); ++x) {
                const Rect column{{float(x), 0}, {float(x) + 1, 1}};
                batcher.AddQuad(nullptr, Batcher::MakeQuad(Mat4(1), column, {{0, 0}, {1, 1}}, columns[x].ToColor()));
            }
        }
        // The buffer's name tells which of the two sets this pass wrote.
        return batches.LastVertexBuffer();
    };
    std::vector<Pixel> columns(64, kRed);
    const unsigned first = draw(columns);
    columns[60] = kGreen;
    const unsigned second = draw(columns);
    // Against the pass before only the first column changes, and against the first pass the 61st as well.
    columns[0] = kBlue;
    const unsigned third = draw(columns);
    EXPECT_NE(first, second);
    EXPECT_EQ(third, first);
    // The third pass writes the first set again, where column 60 is still red. Comparing only with
    // the second pass would update column 0 alone and leave that red in the picture.
    EXPECT_EQ(target.ReadPixels()->GetPixels({0, 0}, {64, 1}), columns);
}

TEST_F(DrawingTest, ShownFramesInARowEachDrawWhatTheirFrameHolds) {
    // The camera draws into a target of its own, so what the last shown frame drew can be read without drawing again.
    const auto target = std::make_shared<RenderTarget>(Vec2i(200, 100));
    camera->SetTarget(target);
    Entity& root = SpawnSquares(R"(
children:
  Left: {position: [-6, 0], SpriteRenderer: {color: "#FF0000"}}
  Right: {position: [6, 0], SpriteRenderer: {color: "#0000FF"}})");
    Entity& left = *root.Find("Left");
    Entity& right = *root.Find("Right");
    // Unlike At, this draws nothing and only reads what the last shown frame left in the target.
    const auto shown = [&](Vec2 world) { return target->ReadPixels()->GetPixel(camera->WorldToScreen(world)); };
    // Only one square moves before each frame, so the other must come out right from data that was
    // kept. In the last round the squares end at heights 3 and -3, and each is two units high, so
    // the starting points are bare again.
    for (int frame = 0; frame < 4; ++frame) {
        left.SetPosition({-6, frame, 0});
        Application::RunFrame(kFrame, true);
        right.SetPosition({6, -frame, 0});
        Application::RunFrame(kFrame, true);
    }
    EXPECT_EQ(shown({-6, 3}), kRed);
    EXPECT_EQ(shown({6, -3}), kBlue);
    EXPECT_EQ(shown({-6, 0}), kBlack);
    EXPECT_EQ(shown({6, 0}), kBlack);
}

TEST_F(DrawingTest, EachFrameFollowsTheOrderAsItChangesAndRenderersComeAndGo) {
    Entity& root = SpawnSquares(R"(
children:
  Red: {SpriteRenderer: {color: "#FF0000"}}
  Green: {SpriteRenderer: {order: 1, color: "#00FF00"}}
  Blue: {SpriteRenderer: {order: 2, color: "#0000FF"}}
  Aside: {position: [6, 0], SpriteRenderer: {}})");
    const auto renderer = [&](const char* name) { return root.Find(name)->GetComponent<SpriteRenderer>(); };
    EXPECT_EQ(At({0, 0}), kBlue);
    // All three squares cover the origin, so each probe shows whichever is in front. With blue at
    // -1 green leads, and without green, red is ahead of blue.
    renderer("Blue")->SetSortingOrder(-1);
    EXPECT_EQ(At({0, 0}), kGreen);
    renderer("Green")->SetEnabled(false);
    EXPECT_EQ(At({0, 0}), kRed);
    // One renderer goes and another comes before the same frame, so their number stays at three
    // while the set differs. A check of the count alone would miss it.
    renderer("Aside")->SetEnabled(false);
    renderer("Green")->SetEnabled(true);
    EXPECT_EQ(At({0, 0}), kGreen);
    // An order changes and a renderer goes within one frame, and both must be taken in.
    renderer("Red")->SetSortingOrder(9);
    renderer("Blue")->SetEnabled(false);
    EXPECT_EQ(At({0, 0}), kRed);
    renderer("Red")->SetEnabled(false);
    EXPECT_EQ(At({0, 0}), kGreen);
}

TEST_F(DrawingTest, TargetKeepsTransparencyAndOrientationThroughPng) {
    SpawnSquares(R"(
children:
  Seen: {position: [0, 4], layer: UI, SpriteRenderer: {color: "#FF000080"}}
  Unseen: {position: [0, -4], SpriteRenderer: {}})");
    camera->SetBackground(Color::Clear());
    camera->SetCullingMask(LayerMask::Of({"UI"}));
    const RenderTarget target({10, 10});
    camera->Render(&target);

    const std::shared_ptr<Texture> photo = Texture::FromPng(target.ReadPixels()->ToPng());
    ASSERT_TRUE(photo);
    // The view is ten units high on ten rows, so one unit is one pixel and row 9 is the top. The
    // seen square fills rows 8 and 9, and the culled one would fill rows 0 and 1. A picture turned
    // upside down would fail both probes. The alpha of 0x80 comes back as 128 with the red
    // undimmed.
    EXPECT_EQ(photo->GetPixel({5, 9}), (Pixel{255, 0, 0, 128}));
    EXPECT_EQ(photo->GetPixel({5, 0}), Pixel());
    EXPECT_FALSE(Texture::FromPng("not a picture"));
    // Damage anywhere is refused: a part that claims more bytes than there are, a checksum that does not hold, a
    // file cut short; bytes after the end are not the picture's and do not matter.
    const std::string png = Texture({3, 2}).ToPng();
    std::string overlong = png;
    // A PNG begins with 8 bytes of signature and a header part of 25: length 4, type 4, data 13,
    // checksum 4. The next part starts with its length, high byte first, so a 0x7f in its third
    // byte claims at least 32512 bytes.
    overlong[8 + 25 + 2] = '\x7f';  // the length of the part after the header
    std::string misspelt = png;
    // After the signature come the header's length and type, 8 bytes together, and then the width
    // in four bytes. Its last byte turns from 3 to 2, which the checksum no longer matches.
    misspelt[8 + 8 + 3] ^= 1;  // the header's width
    // The last 12 bytes are the whole closing part, which has no data, so that case ends cleanly
    // between two parts and still has to be refused. The first 8 bytes are the signature alone.
    for (const auto& [bytes, whole] : {std::pair{png, true},
                                       {png + "trailing", true},
                                       {overlong, false},
                                       {misspelt, false},
                                       {png.substr(0, png.size() - 12), false},
                                       {png.substr(0, 8), false}}) {
        EXPECT_EQ(Texture::FromPng(bytes) != nullptr, whole) << testing::PrintToString(bytes);
    }
    // A picture too large to read is refused before it is unpacked, however few bytes it takes.
    EXPECT_TRUE(Texture::FromPng(Texture({Texture::kLargestReadSide, 1}).ToPng()));
    // The limit itself is still accepted, and one pixel more is refused.
    EXPECT_FALSE(Texture::FromPng(Texture({Texture::kLargestReadSide + 1, 1}).ToPng()));
}

TEST_F(DrawingTest, ScreenPointsStartAtTheBottomLeft) {
    // The view is 20 wide and 10 high around (30, 0), so its lower left corner is (20, -5) and its
    // upper right one is (40, 5).
    camera->GetEntity().SetPosition({30, 0, -10});
    EXPECT_EQ(camera->ScreenToWorld({0, 0}), Vec2(20, -5));
    EXPECT_EQ(camera->WorldToScreen({40, 5}), Vec2(200, 100));
}

}  // namespace
}  // namespace engine
