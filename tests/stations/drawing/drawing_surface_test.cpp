/*
 * Checks the pixel surface behind the drawing stations: stamping circles, boxes and strokes, and
 * saving to and loading from a picture file. The stamping tests work in memory and compare counts
 * of painted pixels with numbers that can be worked out by hand. The file tests need the engine
 * fixture and look at what reaches the disk, in which order, and what is left after a bad read. In
 * each of the load results tested, the surface ends up with a texture.
 */
#include "stations/drawing/drawing_surface.h"

#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "platform/render/texture.h"
#include "platform/storage/files.h"
#include "support/engine_test.h"

namespace rozized {
namespace {

using namespace engine;

int CountPainted(const DrawingSurface& surface) {
    return static_cast<int>(std::ranges::count_if(surface.GetTexture()->Pixels(), [](Pixel p) { return p.a != 0; }));
}

// A disc of radius 2 has columns of 1, 3, 5, 3 and 1 pixels. Centred on column 0 it keeps 5 + 3 +
// 1 = 9, and in the corner 3 + 2 + 1 = 6. At u = -0.1 the centre is -1.6 pixels, rounded to -2,
// and just the last column's single pixel lands inside.
TEST(DrawingSurface, StampsReplaceTheirBlockAndClipAtTheEdges) {
    struct Case {
        const char* what;
        Vec2 uv;
        float radius;
        int painted;
    };
    // On 16 x 16 pixels; a radius of 1.2 counts as 2, whose disc holds 13 pixels.
    const Case cases[] = {
        {"in the middle", {0.5f, 0.5f}, 1.2f, 13},
        {"half over the left edge", {0, 0.5f}, 2, 9},
        {"in a corner", {0, 0}, 2, 6},
        {"just beyond the edge", {-0.1f, 0.5f}, 2, 1},
        {"further off than its radius", {-0.5f, 0.5f}, 2, 0},
    };
    for (const Case& each : cases) {
        DrawingSurface surface;
        surface.Clear({16, 16});
        surface.DrawCircle(each.uv, each.radius, Color::White());
        EXPECT_EQ(CountPainted(surface), each.painted) << each.what;
    }
}

TEST(DrawingSurface, HalfwayCentresGoToTheEvenPixelAndBoxesFillWhole) {
    DrawingSurface surface;
    surface.Clear({8, 8});
    // 2.5 and 3.5 pixels in: the stamps centre on 2 and 4.
    surface.DrawCircle({2.5f / 8, 0.5f}, 0, Color::White());
    // Rounding halves up would have put the first stamp on 3 instead of 2. Radius 0 still paints
    // one pixel, so the two stamps leave two.
    surface.DrawCircle({3.5f / 8, 0.5f}, 0, Color::Black());
    EXPECT_EQ(surface.GetTexture()->GetPixel({2, 4}), Pixel::From(Color::White()));
    EXPECT_EQ(surface.GetTexture()->GetPixel({4, 4}), Pixel::From(Color::Black()));
    EXPECT_EQ(CountPainted(surface), 2);

    surface.Erase();
    // The 15 pixels fit half sizes of 1.5 and 0.5 taken up to 2 and 1 on each side of the centre
    // pixel, which gives 5 by 3.
    surface.DrawBox({0.5f, 0.5f}, {3, 1}, Color::White());
    EXPECT_EQ(CountPainted(surface), 5 * 3);
}

// Half a unit at 20 stamps a unit is 10 steps, and counting both ends makes 11. A stroke of no
// length must still give one stamp, so that a brush held still leaves a dot.
TEST(DrawingSurface, AStrokeStampsTwentyTimesAUnitWithBothEnds) {
    int stamps = 0;
    DrawingSurface::StampAlong({0, 0}, {0.5f, 0}, [&](Vec2) { ++stamps; });
    EXPECT_EQ(stamps, 11);
    std::vector<Vec2> still;
    DrawingSurface::StampAlong({1, 1}, {1, 1}, [&](Vec2 at) { still.push_back(at); });
    EXPECT_EQ(still, std::vector<Vec2>{Vec2(1, 1)});
}

class DrawingFiles : public EngineTest {};

TEST_F(DrawingFiles, WithoutATextureAStampIsRefusedAloud) {
    DrawingSurface surface;
    EXPECT_FALSE(surface.DrawCircle({0.5f, 0.5f}, 3, Color::White()));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Canvas texture is not initialized.")));
}

TEST_F(DrawingFiles, APictureComesBackFromItsFileAtTheSizeAskedFor) {
    DrawingSurface surface;
    surface.Clear({8, 4});
    surface.DrawCircle({0.5f, 0.5f}, 1, Color::White());
    ASSERT_TRUE(surface.Save("Board"));

    DrawingSurface same;
    EXPECT_EQ(same.Load("Board", {8, 4}), DrawingSurface::LoadResult::Loaded);
    EXPECT_TRUE(std::ranges::equal(same.GetTexture()->Pixels(), surface.GetTexture()->Pixels()));

    // The file holds 8 x 4 pixels, but the texture takes the size the caller asks for, and the
    // paint must survive the change.
    DrawingSurface larger;
    EXPECT_EQ(larger.Load("Board", {16, 8}), DrawingSurface::LoadResult::Loaded);
    EXPECT_EQ(larger.GetTexture()->Size(), Vec2i(16, 8));
    EXPECT_GT(CountPainted(larger), 0);

    // A missing file still leaves a blank texture, so the caller can draw at once.
    DrawingSurface none;
    EXPECT_EQ(none.Load("Nobody", {8, 4}), DrawingSurface::LoadResult::Missing);
    EXPECT_EQ(CountPainted(none), 0);
}

// The bytes are written and synced under a temporary name before the rename, so an interruption
// leaves the old picture or the whole new one, not half a file. Syncing the folder afterwards
// makes the new name durable.
TEST_F(DrawingFiles, ADrawingIsOnTheDiskFileAndFolderBeforeTheSaveReturns) {
    DrawingSurface surface;
    surface.Clear({8, 4});
    const std::string path = DrawingSurface::FilePath("Board");
    std::vector<std::pair<files::Step, std::string>> steps;
    // Returning 0 lets each step go ahead; the hook merely notes its order and path.
    files::SetFaultHook([&](files::Step step, const std::string& at) {
        steps.emplace_back(step, at);
        return 0;
    });
    ASSERT_TRUE(surface.Save("Board"));
    // The hook holds the local list by reference, so it has to be removed before the list goes out
    // of scope.
    files::SetFaultHook(nullptr);
    // The drawings' folder is new, so the name of it goes on the disk too.
    const std::string folder = std::filesystem::path(path).parent_path().string();
    EXPECT_THAT(steps,
                testing::ElementsAre(testing::Pair(files::Step::Write, path + ".partial"),
                                     testing::Pair(files::Step::Sync, path + ".partial"),
                                     testing::Pair(files::Step::Rename, path), testing::Pair(files::Step::Sync, folder),
                                     testing::Pair(files::Step::Sync, Application::PersistentDataPath())));
}

// Opening a pipe without a writer can block, and /dev/zero never ends, so Load has to turn such
// paths away rather than read them through.
TEST_F(DrawingFiles, AnUnreadableFileStartsBlankAndIsKeptAsideWithOneWarning) {
    const std::string path = DrawingSurface::FilePath("Board");
    std::string damaged = Texture({8, 4}).ToPng();
    // One changed byte in the middle leaves the start of the PNG intact, so the damage shows up
    // only in decoding.
    damaged[damaged.size() / 2] ^= 0x55;
    const std::vector<std::pair<std::string, std::function<void()>>> cases = {
        {"text", [&] { files::WriteAtomically(path, "not a picture"); }},
        {"a damaged picture", [&] { files::WriteAtomically(path, damaged); }},
        {"a pipe", [&] { ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); }},
        {"an endless device", [&] { std::filesystem::create_symlink("/dev/zero", path); }},
    };
    int warned = 0;
    for (const auto& [what, make] : cases) {
        // The copy set aside by the previous case is removed first, so the check below cannot pass
        // on a leftover.
        files::Remove(path + ".unreadable");
        make();
        DrawingSurface surface;
        EXPECT_EQ(surface.Load("Board", {8, 4}), DrawingSurface::LoadResult::Unreadable) << what;
        EXPECT_EQ(CountPainted(surface), 0);
        EXPECT_EQ(surface.GetTexture()->Size(), Vec2i(8, 4));
        // symlink_status looks at the link itself. Following it would report on /dev/zero, which
        // exists whatever became of the link.
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(path))) << what;
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(path + ".unreadable"))) << what;
        if (what == "text") EXPECT_EQ(files::Read(path + ".unreadable"), "not a picture");
        // Once aside, it is no longer met.
        EXPECT_EQ(surface.Load("Board", {8, 4}), DrawingSurface::LoadResult::Missing);
        ++warned;
        // Warnings add up over the loop: 1 after the first case, 2 after the second. The repeated
        // Load must add none.
        EXPECT_EQ(Warned("cannot be read"), warned) << what;
        EXPECT_EQ(Warned(""), warned) << what;
    }
}

// An id containing a slash could point outside the drawings' folder or into a subfolder, so it
// yields no path and Save returns false.
TEST_F(DrawingFiles, AnIdThatWouldLeaveTheFolderNamesNoFile) {
    for (const char* id : {"", "../Board", "a/b", "/etc/x"}) EXPECT_EQ(DrawingSurface::FilePath(id), "") << id;
    DrawingSurface surface;
    surface.Clear({2, 2});
    EXPECT_FALSE(surface.Save("../Board"));
}

}  // namespace
}  // namespace rozized
