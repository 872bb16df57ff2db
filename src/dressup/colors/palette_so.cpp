/*
 * Describes the palette groups to the asset loader and finds a palette by its id across all of
 * them.
 */
#include "dressup/colors/palette_so.h"

namespace rozized {

void PaletteData::Describe(engine::Type<PaletteData>& type) {
    type.Field("ColorPalettes", &PaletteData::ColorPalettes).Required();
    // A group without categories is offered for none, yet its palettes can still be found by id.
    type.Field("Categories", &PaletteData::Categories);
}

ENGINE_REGISTER(PaletteSO);

void PaletteSO::Describe(engine::Type<PaletteSO>& type) { type.Field("PalettesData", &PaletteSO::PalettesData); }

ColorPalette* PaletteSO::GetColorPalette(std::string_view paletteID) const {
    for (const PaletteData& group : PalettesData) {
        for (ColorPalette* palette : group.ColorPalettes) {
            // If an id occurs twice, the first in group order wins.
            if (palette->PaletteID() == paletteID) return palette;
        }
    }
    return nullptr;
}

}  // namespace rozized
