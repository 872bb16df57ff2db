#pragma once

#include "dressup/grid/infinite_scroll_view.h"

namespace rozized {

/// Rows of cells from the content's top left corner. A row is as high as its first entry.
class VerticalGridInfiniteScrollView : public InfiniteScrollView {
public:
    void SetColumnCount(int count) { columnCount = std::max(count, 1); }
    /// At once, or at the end of the frame while the viewport has no height yet.
    void Refresh() override;
    /// Puts the content's top `y` below the window's top, and lays the cells out at once.
    void SetViewportPosition(float y);
    /// Scrolls by whole rows to the row of the entry with this number, counted from 1. Needs an entry.
    void ScrollToItemNumber(int itemNumber);

private:
    void OnCreate() override;
    void OnValueChanged() override;

    engine::Routine RefreshAtEndOfFrame();
    void DoRefresh();
    /// Calls `visit(index, position)` for each entry, and answers with the height below the last row's gap.
    float ForEachPlace(const std::function<void(std::size_t, engine::Vec2)>& visit) const;

    std::size_t columnCount = 1;
    /// While a jump lasts, what the scroll view's elasticity was before it.
    std::optional<bool> elasticBeforeJump;
};

}  // namespace rozized
