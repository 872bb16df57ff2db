#pragma once

#include "dressup/catalogue/color_palette.h"
#include "items/avatars/category.h"

namespace rozized {

/// Palettes, and the categories that they are offered for.
struct PaletteData {
    static void Describe(engine::Type<PaletteData>& type);

    std::vector<engine::Ref<ColorPalette>> ColorPalettes;
    std::vector<Category> Categories;
};

class PaletteSO : public engine::Asset {
public:
    static void Describe(engine::Type<PaletteSO>& type);

    /// Null when no group has a palette of that id.
    ColorPalette* GetColorPalette(std::string_view paletteID) const;

    std::vector<PaletteData> PalettesData;
};

}  // namespace rozized
