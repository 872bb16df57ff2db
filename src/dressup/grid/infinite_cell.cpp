/*
 * Connects a pooled cell's button to the grid and stores the entry that the cell shows. A click
 * runs the cell's own hook first and then tells the listeners.
 */
#include "dressup/grid/infinite_cell.h"

#include "platform/ui/ui_rect.h"
#include "platform/ui/widgets/ui_button.h"

namespace rozized {

ENGINE_REGISTER(InfiniteCell);

void InfiniteCell::Describe(engine::Type<InfiniteCell>& type) {
    type.Field("button", &InfiniteCell::button).Wire(engine::Wiring::Children).Required();
    type.Field("rect", &InfiniteCell::rect).Wire(engine::Wiring::Self).Required();
}

void InfiniteCell::OnCreate() { button->OnClick.Add(this, &InfiniteCell::InvokeSelected); }

void InfiniteCell::SetCellData(std::shared_ptr<InfiniteCellData> data) {
    cellData = std::move(data);
    OnDataChanged();
}

void InfiniteCell::SetCellSize(engine::Vec2 size) {
    // Needs an entry, so SetCellData has to come first. The data is shared with whoever supplied
    // it, so the size outlives this cell's use of the entry.
    cellData->cellSize = size;
    OnDataChanged();
}

void InfiniteCell::InvokeSelected() {
    OnSelected();
    OnSelectedAction.Raise(*this);
}

}  // namespace rozized
