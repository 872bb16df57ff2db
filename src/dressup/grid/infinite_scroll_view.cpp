/*
 * Keeps the entries and lends them cells from a fixed pool. dataList and cellList run in parallel:
 * slot i of cellList holds the cell of entry i, or none, so both have to grow and shrink together.
 * Subclasses decide which entries are in view and call SetupCell and RecycleCell accordingly.
 */
#include "dressup/grid/infinite_scroll_view.h"

#include "platform/ui/ui_rect.h"
#include "platform/ui/widgets/scroll_view.h"

namespace rozized {
namespace {

void MoveToFront(InfiniteCell& cell) { cell.GetEntity().SetSiblingIndex(std::numeric_limits<int>::max()); }

}  // namespace

void InfiniteScrollView::Describe(engine::Type<InfiniteScrollView>& type) {
    type.Field("PaddingTop", &InfiniteScrollView::paddingTop);
    type.Field("PaddingBottom", &InfiniteScrollView::paddingBottom);
    type.Field("CellPoolSize", &InfiniteScrollView::cellPoolSize).Required();
    type.Field("CellPrefab", &InfiniteScrollView::cellPrefab).Required();
    type.Field("scrollView", &InfiniteScrollView::scrollView).Wire(engine::Wiring::Self).Required();
}

void InfiniteScrollView::Initialize() {
    // Only the first call does the work. The methods that change the list call this themselves, so
    // they can be used before anyone has set the view up.
    if (std::exchange(isInitialized, true)) return;
    scrollView->OnScrolled.Add(this, &InfiniteScrollView::OnValueChanged);
    for (int i = 0; i < cellPoolSize; ++i) {
        InfiniteCell& cell = cellPrefab.Instantiate({.parent = &scrollView->Content().GetEntity(), .active = false});
        if (poolCellSize) cell.GetRect().SetExtraSize(*poolCellSize);
        cell.OnSelectedAction.Add(this, &InfiniteScrollView::OnCellSelected);
        cellPool.emplace_back(&cell);
    }
}

void InfiniteScrollView::Add(InfiniteCellData data) {
    Initialize();
    // Replaces whatever index the caller filled in.
    data.index = static_cast<int>(dataList.size());
    dataList.push_back(std::make_shared<InfiniteCellData>(data));
    cellList.emplace_back();
}

void InfiniteScrollView::Remove(int index) {
    Initialize();
    if (index < 0 || index >= std::ssize(dataList)) return;
    // Has to precede the erasure, or the cell would stay visible and be lost to the pool.
    RecycleCell(index);
    dataList.erase(dataList.begin() + index);
    cellList.erase(cellList.begin() + index);
    Refresh();
}

void InfiniteScrollView::Clear() {
    Initialize();
    // Stopped first, so that leftover scrolling does not carry the content away from the top
    // again.
    scrollView->StopMovement();
    scrollView->Content().SetAnchoredPosition({0, 0});
    RecycleAllCells();
    dataList.clear();
    cellList.clear();
    Refresh();
}

void InfiniteScrollView::SortItems() {
    for (int i = 0; i < std::ssize(dataList); ++i) dataList[i]->index = i;
    Refresh();
}

void InfiniteScrollView::UpdateCellsSize(engine::Vec2 size) {
    poolCellSize = size;
    for (InfiniteCell* cell : ShownCells()) cell->SetCellSize(size);
}

void InfiniteScrollView::PlayScaleInAnimation() {
    for (InfiniteCell* cell : ShownCells()) cell->PlayScaleInAnimation();
}

void InfiniteScrollView::SetupCell(std::size_t index, engine::Vec2 position) {
    // The cell keeps its position; an entry that has moved has to be recycled first. Moving it
    // last among its siblings, as for a new cell, makes the sibling order follow the order of the
    // calls.
    if (cellList[index]) return MoveToFront(*cellList[index]);
    // With the pool used up, the entry stays without a cell until a later call finds one free.
    if (cellPool.empty()) return;
    InfiniteCell& cell = *cellPool.front();
    cellPool.pop_front();
    cellList[index] = &cell;

    cell.GetEntity().SetActive(true);
    cell.SetCellData(dataList[index]);
    cell.GetRect().SetAnchoredPosition(position);
    MoveToFront(cell);
    // Raised last, so that listeners find the cell with its data and in its place.
    onSetupCell.Raise(static_cast<int>(index));
}

void InfiniteScrollView::RecycleCell(std::size_t index) {
    if (!cellList[index]) return;
    // Cells return at the back and are taken from the front, so the one idle longest is used next.
    // The exchange also empties the entry's slot.
    cellPool.push_back(std::exchange(cellList[index], nullptr));
    cellPool.back()->GetEntity().SetActive(false);
}

void InfiniteScrollView::RecycleAllCells() {
    for (std::size_t i = 0; i < cellList.size(); ++i) RecycleCell(i);
}

}  // namespace rozized
