#pragma once

#include "dressup/icons/dress_up_icon.h"
#include "home/surfaces/action_color_change.h"
#include "platform/scene/template.h"

namespace rozized {

class DecorItemIconPartBase;
class DecorItemSO;

/// A decor entry's icon: the wardrobe's layered icon, with its parts grouped by the kind of part that a palette
/// colours.
class DecorIcon : public DressUpIcon {
public:
    /// Stencil settings of the cells, which show only inside the grid, and of the icon that follows the finger,
    /// which shows wherever it is.
    static constexpr int CELL_STENCIL_REF = 1, CELL_STENCIL_COMP = 3;
    static constexpr int FREE_STENCIL_REF = 0, FREE_STENCIL_COMP = 8;

    static void Describe(engine::Type<DecorIcon>& type);

    void UpdateIcon(const DecorItemSO& item);
    void ChangeColor(const DecorColorPalette* palette, int stencilRef, int stencilComp);
    void SetDefaultColorPalette(const DecorItemSO& item);
    void ChangeSurfaceColor(PaintablePartType type, const engine::Material& color, int stencilRef, int stencilComp);
    /// A copy named after the material, with the stencil settings.
    static std::shared_ptr<engine::Material> DuplicateMaterial(const engine::Material& originalMaterial, int stencilRef,
                                                               int stencilComp);

    DecorColorPalette* GetCurrentPalette() const { return currentPalette; }
    const std::vector<PaintableSurfaceUI>& Surfaces() const { return paintableSurfaces; }
    /// The parts in use, back to front.
    std::vector<DecorItemIconPartBase*> UsedIconParts() const;

private:
    engine::UiImage& MakePartImage() override;
    void AddToPaintableSurface(PaintablePartType partType, engine::UiImage& image);

    engine::Template<DecorItemIconPartBase> iconPartPNG;
    engine::Template<DecorItemIconPartBase> iconPartSVG;

    std::vector<PaintableSurfaceUI> paintableSurfaces;
    engine::Ref<DecorColorPalette> currentPalette;
    /// The materials of the last colouring, one for each kind of part.
    std::vector<std::shared_ptr<engine::Material>> materialCopies;
    /// Cut to the grid's window, unless the stencil says the icon shows wherever it is.
    bool clipped = true;
};

}  // namespace rozized
