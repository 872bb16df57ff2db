/*
 * Lays entries out in rows and gives cells to those that the viewport touches. ForEachPlace
 * computes all positions, and both the content's height and the visibility test rest on it.
 * Scrolling and resizing only exchange cells at the edges, while DoRefresh takes every cell back
 * and places them anew.
 */
#include "dressup/grid/vertical_grid_infinite_scroll_view.h"

#include "platform/ui/ui_rect.h"
#include "platform/ui/widgets/scroll_view.h"

namespace rozized {

ENGINE_REGISTER(VerticalGridInfiniteScrollView);

void VerticalGridInfiniteScrollView::OnCreate() {
    // A window that grows uncovers rows without any scrolling.
    scrollView->Viewport().OnResized.Add(this, &VerticalGridInfiniteScrollView::OnValueChanged);
}

void VerticalGridInfiniteScrollView::Refresh() {
    Initialize();
    // Without a height, the window would cover next to nothing and the cells would be chosen
    // wrongly, so the layout waits.
    if (scrollView->Viewport().Size().y != 0) {
        DoRefresh();
    } else {
        Start(RefreshAtEndOfFrame());
    }
}

void VerticalGridInfiniteScrollView::SetViewportPosition(float y) {
    scrollView->StopMovement();
    scrollView->Content().SetAnchoredPosition({0, std::abs(y)});
    DoRefresh();
}

void VerticalGridInfiniteScrollView::ScrollToItemNumber(int itemNumber) {
    if (DataList().empty()) return;
    // No overshoot past the ends while it jumps; the grid springs again from the next frame.
    if (!elasticBeforeJump) {
        elasticBeforeJump = std::exchange(scrollView->elastic, false);
        engine::CallLater(this, 0, [this] { scrollView->elastic = *std::exchange(elasticBeforeJump, std::nullopt); });
    }
    // With 3 columns, item 7 is in row (7 - 1) / 3 = 2. At a cell height of 100 and a spacing of
    // 10, y is 220. The first entry's height stands for every row, so the result is exact only
    // when rows are equally high.
    const int row = (itemNumber - 1) / static_cast<int>(columnCount);
    const float y = static_cast<float>(row) * (DataList().front()->cellSize.y + Spacing());
    SetViewportPosition(y);
}

engine::Routine VerticalGridInfiniteScrollView::RefreshAtEndOfFrame() {
    co_await engine::EndOfFrame();
    DoRefresh();
}

void VerticalGridInfiniteScrollView::DoRefresh() {
    // Every cell is taken back because SetupCell does not move one that is already in use. The
    // same walk yields the height.
    const float height = ForEachPlace([this](std::size_t index, engine::Vec2) { RecycleCell(index); });
    engine::UiRect& content = scrollView->Content();
    content.SetExtraSize({content.ExtraSize().x, height + paddingBottom});
    // Cells are in place before onRefresh is raised, so its listeners can use them.
    OnValueChanged();
    onRefresh.Raise();
}

void VerticalGridInfiniteScrollView::OnValueChanged() {
    const float windowTop = scrollView->Content().AnchoredPosition().y;
    const float windowBottom = windowTop + scrollView->Viewport().Size().y;
    const auto isInView = [&](std::size_t index, engine::Vec2 position) {
        // Positions go down as negative y, the window as positive. In a window from 220 to 520, a
        // cell 100 high at y -110 ends at 210 and is out; one at -220 is in. Touching an edge
        // counts as in view.
        return -position.y <= windowBottom && -position.y + DataList()[index]->cellSize.y >= windowTop;
    };

    // Two passes, so that the rows that leave have given their cells back before others ask for them.
    ForEachPlace([&](std::size_t index, engine::Vec2 position) {
        if (!isInView(index, position)) RecycleCell(index);
    });
    ForEachPlace([&](std::size_t index, engine::Vec2 position) {
        if (isInView(index, position)) SetupCell(index, position);
    });
}

float VerticalGridInfiniteScrollView::ForEachPlace(const std::function<void(std::size_t, engine::Vec2)>& visit) const {
    const auto& entries = DataList();
    float top = paddingTop;
    // Steps by whole rows, so columnCount has to be at least 1 for the loop to end.
    for (std::size_t first = 0; first < entries.size(); first += columnCount) {
        // The last row may be short: 7 entries in 3 columns leave it with one.
        for (std::size_t i = first; i < std::min(first + columnCount, entries.size()); ++i) {
            visit(i, {(entries[i]->cellSize.x + Spacing()) * static_cast<float>(i - first), -top});
        }
        top += entries[first]->cellSize.y + Spacing();
    }
    return top;
}

}  // namespace rozized
