/*
 * Holds the palette that the shade slider works on. InitMaterialsList selects it and describes the
 * slider, and UpdateAttachmentsColors then shades that selection on each new value.
 */
#include "dressup/color_tools/materials_controller.h"

#include <fmt/format.h>

#include "dressup/outfit/skin_data.h"

namespace rozized {

ENGINE_REGISTER(MaterialsController);

std::optional<MaterialsController::SliderSetup> MaterialsController::InitMaterialsList(const SkinData& skinData,
                                                                                       int colorIndex) {
    const auto found = skinData.ColorPalettes().find(colorIndex);
    // A miss clears the former selection too, so that later slider values cannot shade the
    // previous item's palette.
    currentColorPalette = found == skinData.ColorPalettes().end() ? nullptr : found->second;
    if (!currentColorPalette) return std::nullopt;

    const ColorData& base = currentColorPalette->BaseColorData();
    // Palette "Rose" at index 0, for category "Hair" and item 42, gives the key "Rose_0_Hair42".
    // Each item and colour index thus remembers its own shade.
    return SliderSetup{fmt::format("{}_{}_{}{}", currentColorPalette->Name(), colorIndex,
                                   engine::EnumName(skinData.GetCategory()), skinData.DressUpItem().ItemID()),
                       base.DarkShade, base.MainColor, currentColorPalette->HighlightColorData().LightShade};
}

ColorPalette* MaterialsController::UpdateAttachmentsColors(float value) {
    if (currentColorPalette) currentColorPalette->SetSliderValue(value);
    return currentColorPalette.get();
}

}  // namespace rozized
