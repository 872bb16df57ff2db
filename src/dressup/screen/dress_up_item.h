#pragma once

#include "dressup/color_tools/items_grid.h"
#include "dressup/grid/infinite_cell.h"

namespace engine {
class Sprite;
class UiImage;
}  // namespace engine

namespace rozized {

class DressUpIcon;
class ItemBaseSO;

/// A cell of the outfit catalogue: a tap puts its item on, or takes it off again.
class DressUpItem : public InfiniteCell, public IColoredIconCell {
public:
    /// The cell width at which the icon has its own size.
    static constexpr float DEFAULT_ICON_HEIGHT = 360;
    static constexpr float ICON_SCALE_IN_DURATION = 0.3f;

    static void Describe(engine::Type<DressUpItem>& type);

    ItemBaseSO& Item() const override { return *itemBase; }
    bool IsWorn() const;
    void UpdateIconColorPalette() override;
    /// On every cell of the grid.
    static void UpdateSelectedItemIndicator();

    void PlayScaleInAnimation() override;

private:
    void OnDataChanged() override;
    void OnSelected() override;
    engine::Vec3 IconScale() const;

    engine::Ref<DressUpIcon> dressUpIcon;
    engine::Ref<engine::Entity> selectedIndicator;
    engine::Ref<engine::UiImage> iconFrameImage;
    engine::Ref<engine::Sprite> defaultFrameSprite;
    engine::Ref<ItemBaseSO> itemBase;
};

}  // namespace rozized
