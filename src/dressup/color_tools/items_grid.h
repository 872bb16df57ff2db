#pragma once

namespace rozized {

class ItemBaseSO;

/// A cell of the grid that shows an entry's icon in the colours chosen. The colour slider repaints the one that shows
/// the worn entry; the dress-up screen's cells answer.
class IColoredIconCell {
public:
    virtual ItemBaseSO& Item() const = 0;
    virtual void UpdateIconColorPalette() = 0;

protected:
    ~IColoredIconCell() = default;
};

/// The grid of entries beside the colour tools, which gives them room while they show; the screen's preview of the
/// sub-categories answers.
class IItemsScrollView {
public:
    virtual void MinimizeItemsScrollView() = 0;
    virtual void MaximizeItemsScrollView(bool changeScrollViewPos) = 0;

protected:
    ~IItemsScrollView() = default;
};

}  // namespace rozized
