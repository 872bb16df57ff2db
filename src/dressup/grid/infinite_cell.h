#pragma once

#include "platform/engine.h"

namespace engine {
class UiButton;
class UiRect;
}  // namespace engine

namespace rozized {

/// One entry of a recycling grid. The item is any asset, so that every catalogue can use the same grid.
struct InfiniteCellData {
    template <class Item>
    Item* ItemData() const {
        return item.As<Item>();
    }

    engine::Vec2 cellSize{0};
    engine::Ref<engine::Asset> item = {};
    int index = 0;
};

/// A pooled object that shows whichever entry the grid gives it.
class InfiniteCell : public engine::Component {
public:
    static void Describe(engine::Type<InfiniteCell>& type);

    /// Null until the cell is first used; an idle cell keeps its last entry.
    InfiniteCellData* CellData() const { return cellData.get(); }
    void SetCellData(std::shared_ptr<InfiniteCellData> data);
    void SetCellSize(engine::Vec2 size);
    engine::UiRect& GetRect() const { return *rect; }

    virtual void InvokeSelected();
    virtual void PlayScaleInAnimation() {}

    engine::Event<InfiniteCell&> OnSelectedAction;

protected:
    void OnCreate() override;
    /// The cell has a new entry, or its entry a new size.
    virtual void OnDataChanged() {}
    virtual void OnSelected() {}

private:
    engine::Ref<engine::UiButton> button;
    engine::Ref<engine::UiRect> rect;
    std::shared_ptr<InfiniteCellData> cellData;
};

}  // namespace rozized
