#pragma once

#include "dressup/icons/dress_up_icon.h"
#include "home/surfaces/action_color_change.h"

namespace rozized {

class DecorItemSO;

/// A decor entry's icon: the wardrobe's layered icon, with its parts grouped by the kind of part that a palette
/// colours.
class DecorIcon : public DressUpIcon {
public:
    /// Stencil settings of the cells, which show only inside the grid, and of the icon that follows the finger.
    static constexpr int CELL_STENCIL_REF = 1, CELL_STENCIL_COMP = 3;
    static constexpr int FREE_STENCIL_REF = 0, FREE_STENCIL_COMP = 8;

    void UpdateIcon(const DecorItemSO& item);
    void ChangeColor(const DecorColorPalette* palette, int stencilRef, int stencilComp);
    void SetDefaultColorPalette(const DecorItemSO& item);
    DecorColorPalette* GetCurrentPalette() const { return currentPalette; }
    const std::vector<PaintableSurfaceUI>& Surfaces() const { return paintableSurfaces; }

private:
    void AddToPaintableSurface(PaintablePartType partType, engine::UiImage& image);

    std::vector<PaintableSurfaceUI> paintableSurfaces;
    engine::Ref<DecorColorPalette> currentPalette;
};

}  // namespace rozized
