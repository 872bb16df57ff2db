/*
 * Checks a grid that shows long lists with a fixed pool of cells, handed on to the rows in view.
 * The tests fill it, move the content and read the indices and positions of the shown cells. The
 * content's y grows as the list is scrolled down, while cell positions run below zero.
 */
#include "dressup/grid/vertical_grid_infinite_scroll_view.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/widgets/scroll_view.h"
#include "support/engine_test.h"

namespace rozized {
namespace {

using namespace engine;
using testing::ElementsAre;

/// Three columns of 100 x 100 cells, 5 apart and 10 from the top, behind a window 300 high.
class RecyclingGridTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Content::Define("templates/TestCell.yaml",
                        "{UiRect: {anchor: TopLeft, pivot: [0, 1]}, UiButton: {}, InfiniteCell: {}}");
        grid = &Spawn<VerticalGridInfiniteScrollView>(R"(
UiRect: {size: [320, 300]}
ScrollView: {content: Cells}
VerticalGridInfiniteScrollView: {PaddingTop: 10, PaddingBottom: 20, CellPoolSize: 12, CellPrefab: TestCell}
children:
  Cells: {UiRect: {anchor: TopEdge, pivot: [0, 1]}})");
        grid->SetSpacing(5);
        grid->SetColumnCount(3);
    }
    void Fill(int count) {
        grid->Clear();
        for (int i = 0; i < count; ++i) grid->Add({.cellSize = {100, 100}});
        grid->SortItems();
    }
    UiRect& Cells() const { return grid->GetComponent<ScrollView>()->Content(); }
    std::vector<int> ShownAfterScrollTo(float y) {
        Cells().SetAnchoredPosition({0, y});
        RunFrames();
        std::vector<int> shown;
        for (const InfiniteCell* cell : grid->ShownCells()) shown.push_back(cell->CellData()->index);
        return shown;
    }

    Ref<VerticalGridInfiniteScrollView> grid;
};

TEST_F(RecyclingGridTest, EntriesAreLaidOutInRows) {
    Fill(0);
    EXPECT_EQ(Cells().Size().y, 30);
    Fill(7);
    // Each row takes 105 with its gap, the last one too: 10 + 3 * 105 + 20 = 345. Entry 5 sits in
    // column 2 of row 1, at 2 * 105 and -(10 + 105).
    EXPECT_EQ(Cells().Size().y, 345);
    EXPECT_EQ(grid->ShownCells().at(5)->GetRect().AnchoredPosition(), Vec2(210, -115));
    EXPECT_EQ(grid->ShownCells().at(6)->GetRect().AnchoredPosition(), Vec2(0, -220));

    grid->Remove(0);
    EXPECT_EQ(Cells().Size().y, 240);
    EXPECT_EQ(grid->ShownCells().size(), 6u);
}

TEST_F(RecyclingGridTest, OnlyRowsThatTouchTheWindowHaveCellsAndThePoolNeverGrows) {
    Fill(100);
    // Row 3 starts at 10 + 3 * 105 = 325, so the 300 high window touches it once y is 25. Row 0
    // ends at 110 and is dropped just past that. At most four rows of three can touch the window,
    // so a pool of 12 is enough.
    EXPECT_EQ(ShownAfterScrollTo(24.9f).back(), 8);
    EXPECT_EQ(ShownAfterScrollTo(25).back(), 11);
    EXPECT_EQ(ShownAfterScrollTo(110).front(), 0);
    EXPECT_EQ(ShownAfterScrollTo(110.1f).front(), 3);
    EXPECT_THAT(ShownAfterScrollTo(3300), ElementsAre(93, 94, 95, 96, 97, 98, 99));
    EXPECT_EQ(Cells().GetEntity().Children().size(), 12u);

    Fill(2);
    // A refill while scrolled far down starts again at the top.
    EXPECT_EQ(Cells().AnchoredPosition().y, 0);
    EXPECT_EQ(Cells().GetEntity().GetComponentsInChildren<InfiniteCell>().size(), 2u);
}

}  // namespace
}  // namespace rozized

namespace rozized {
namespace {

// By whole rows: the entry's row comes to the top, below the padding.
TEST_F(RecyclingGridTest, ScrollingToAnEntryGoesToItsRow) {
    Fill(30);
    // Numbers count from 1, and 0 goes to the top as well: entry 9 is in row (9 - 1) / 3 = 2, at 2
    // * 105 = 210.
    for (const auto& [number, y] : std::vector<std::pair<int, float>>{{7, 210}, {1, 0}, {0, 0}, {9, 210}}) {
        grid->ScrollToItemNumber(number);
        EXPECT_EQ(Cells().AnchoredPosition().y, y) << number;
    }
    EXPECT_FALSE(grid->GetScrollView().elastic);
    RunFrames(2);
    EXPECT_TRUE(grid->GetScrollView().elastic);
}

}  // namespace
}  // namespace rozized
