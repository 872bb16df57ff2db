#pragma once

#include "dressup/catalogue/color_palette.h"
#include "platform/scene/component.h"

namespace rozized {

class SkinData;

/// Links the dress-up screen's shade slider to the palette that the selected item is drawn in.
class MaterialsController : public engine::Component {
public:
    /// How the slider should look and under which key it remembers its value.
    struct SliderSetup {
        std::string key;
        engine::Color dark;
        engine::Color main;
        engine::Color light;
    };

    /// Selects what is shaded from now on. Null when the item has no palette for that index.
    std::optional<SliderSetup> InitMaterialsList(const SkinData& skinData, int colorIndex);
    /// Shades the selection and answers with its palette, for colouring icons alike; null without a selection.
    ColorPalette* UpdateAttachmentsColors(float value);

private:
    PalettePtr currentColorPalette;
};

}  // namespace rozized
