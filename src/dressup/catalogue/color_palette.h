#pragma once

#include <memory>
#include <optional>

#include "platform/assets/assets.h"
#include "platform/reflect/type.h"

namespace engine {
class Material;
}

namespace rozized {

struct ColorData {
    /// Shades that are left out are derived from the main colour.
    static ColorData From(engine::Color main, std::optional<engine::Color> light = {},
                          std::optional<engine::Color> dark = {});

    /// From the light shade at -1 through the main colour at 0 to the dark shade at 1.
    engine::Color Shaded(float value) const;

    engine::Color MainColor;
    engine::Color LightShade;
    engine::Color DarkShade;
};

class ColorPalette;
using PalettePtr = std::shared_ptr<ColorPalette>;

/// The colour of one colour index of a wardrobe entry. The assets are never shaded: whatever is worn has a copy.
class ColorPalette : public engine::Asset, public std::enable_shared_from_this<ColorPalette> {
public:
    static constexpr auto TOP_COLOR_NAME = "_TopColor";
    static constexpr auto MIDDLE_COLOR_NAME = "_MiddleColor";
    static constexpr auto BOTTOM_COLOR_NAME = "_BottomColor";
    static constexpr auto GRADIENT = "Gradient";

    static void Describe(engine::Type<ColorPalette>& type);

    /// What outfit records store: the asset's name.
    const std::string& PaletteID() const { return Name(); }
    engine::Material& BaseColor() const { return *baseColor; }
    engine::Material& Highlight() const { return *highlight; }
    /// One of the two, for a holder that may outlive the palette.
    const std::shared_ptr<engine::Material>& GetMaterial(bool isHighlight) const {
        return isHighlight ? highlight : baseColor;
    }
    const ColorData& BaseColorData() const { return baseColorData; }
    const ColorData& HighlightColorData() const { return highlightColorData; }
    /// Gradient palettes take no shade.
    bool IsGradient() const;

    /// With materials of its own, and either the default shade or the present one.
    PalettePtr GetColorPaletteCopy(bool copyDefaultSliderValue) const;

    float SliderValue() const { return sliderValue; }
    /// Also shades the materials, and with them everything that is drawn in this palette.
    void SetSliderValue(float value);

private:
    void OnLoad() override;
    void UpdateMaterialColorsByCurrentSliderValue();

    engine::Color color;
    std::optional<engine::Color> lightShade;
    std::optional<engine::Color> darkShade;
    std::optional<engine::Color> fadesTo;
    float defaultSliderValue = 0;

    std::shared_ptr<engine::Material> baseColor;
    std::shared_ptr<engine::Material> highlight;
    ColorData baseColorData;
    ColorData highlightColorData;
    float sliderValue = 0;
};

}  // namespace rozized
