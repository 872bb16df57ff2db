#pragma once

#include <deque>

#include "dressup/grid/infinite_cell.h"

namespace engine {
class ScrollView;
}

namespace rozized {

/// A list in a scroll view of which only the entries in view have cells. The cells come from a pool that is made once.
class InfiniteScrollView : public engine::Component {
public:
    static void Describe(engine::Type<InfiniteScrollView>& type);

    void Initialize();
    void SetSpacing(float value) { spacing = value; }
    float Spacing() const { return spacing; }

    /// Shows nothing new before the next Refresh or SortItems.
    void Add(InfiniteCellData data);
    void Remove(int index);
    /// Also scrolls back to the top.
    void Clear();
    /// Numbers the entries in their present order, and refreshes.
    void SortItems();
    virtual void Refresh() = 0;

    /// For the entries in view, and for a pool that is yet to be made.
    void UpdateCellsSize(engine::Vec2 size);
    void PlayScaleInAnimation();

    const std::vector<std::shared_ptr<InfiniteCellData>>& DataList() const { return dataList; }
    engine::ScrollView& GetScrollView() const { return *scrollView; }
    /// The cells that are in use, in the order of their entries.
    template <class Cell = InfiniteCell>
    std::vector<Cell*> ShownCells() const {
        std::vector<Cell*> shown;
        for (const auto& cell : cellList) {
            if (Cell* match = cell.As<Cell>()) shown.push_back(match);
        }
        return shown;
    }

    engine::Event<> onRefresh;
    engine::Event<int> onSetupCell;
    engine::Event<InfiniteCell&> OnCellSelectedAction;

protected:
    /// The scroll position has changed.
    virtual void OnValueChanged() = 0;

    /// Gives the entry a cell, unless it has one or the pool is empty.
    void SetupCell(std::size_t index, engine::Vec2 position);
    void RecycleCell(std::size_t index);
    void RecycleAllCells();

    float paddingTop = 0;
    float paddingBottom = 0;
    engine::Ref<engine::ScrollView> scrollView;

private:
    void OnCellSelected(InfiniteCell& cell) { OnCellSelectedAction.Raise(cell); }

    int cellPoolSize = 0;
    engine::Template<InfiniteCell> cellPrefab;

    std::deque<engine::Ref<InfiniteCell>> cellPool;
    std::vector<std::shared_ptr<InfiniteCellData>> dataList;
    /// The cell of each entry, or none.
    std::vector<engine::Ref<InfiniteCell>> cellList;
    std::optional<engine::Vec2> poolCellSize;
    float spacing = 0;
    bool isInitialized = false;
};

}  // namespace rozized
