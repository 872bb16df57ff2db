/*
 * Turns a palette's asset colours into shades and into two materials, one for the base and one for
 * highlights. Loading derives the shades and then builds the materials; from then on the slider
 * value picks a colour between the shades and writes it into both. Since everything drawn with a
 * material follows its colour, a palette has to be copied, materials included, before it is
 * shaded.
 */
#include "dressup/catalogue/color_palette.h"

#include "platform/core/text.h"
#include "platform/render/material.h"

namespace rozized {
namespace {

using engine::Color;

Color Lightened(Color color) { return engine::Lerp(color, Color::White(), 0.3f); }

std::shared_ptr<engine::Material> MakeMaterial(const std::string& name, Color color, std::optional<Color> fadesTo) {
    // The engine's material is copied first, so that the colours set below stay out of the shared
    // asset.
    auto material = engine::Assets::Get<engine::Material>(fadesTo ? "OutfitGradient" : "Outfit").Copy();
    // IsGradient recognises a gradient by this suffix, so the two must change together.
    material->SetName(fadesTo ? name + ColorPalette::GRADIENT : name);
    material->SetColor(ColorPalette::TOP_COLOR_NAME, color);
    if (fadesTo) material->SetColor(ColorPalette::BOTTOM_COLOR_NAME, *fadesTo);
    return material;
}

}  // namespace

ColorData ColorData::From(Color main, std::optional<Color> light, std::optional<Color> dark) {
    const engine::Vec3 hsv = main.ToHsv();
    const float hue = hsv.x, saturation = hsv.y, value = hsv.z;
    // A main colour with saturation 0.4 and value 0.8 gets a light shade with saturation 0.4 (-0.1
    // raised to the lower limit) and value 1, and a dark one with saturation 0.9 and value 0.5.
    return {main, light.value_or(Color::FromHsv(hue, engine::Clamp(saturation - 0.5f, 0.4f, value + 0.3f), 1)),
            dark.value_or(Color::FromHsv(hue, saturation + 0.5f, value - 0.3f))};
}

Color ColorData::Shaded(float value) const {
    if (value > 0) return engine::Lerp(MainColor, DarkShade, value);
    // Negated because the blend needs a positive share: -0.5 lies halfway from the main colour to
    // the light shade.
    if (value < 0) return engine::Lerp(MainColor, LightShade, -value);
    return MainColor;
}

ENGINE_REGISTER(ColorPalette);

void ColorPalette::Describe(engine::Type<ColorPalette>& type) {
    type.Field("color", &ColorPalette::color).Required();
    type.Field("light", &ColorPalette::lightShade);
    type.Field("dark", &ColorPalette::darkShade);
    type.Field("fadesTo", &ColorPalette::fadesTo);
    type.Field("defaultSliderValue", &ColorPalette::defaultSliderValue);
}

void ColorPalette::OnLoad() {
    baseColorData = ColorData::From(color, lightShade, darkShade);
    // Needs baseColorData to be complete, as the highlight shades are the base ones moved 30%
    // towards white.
    highlightColorData = {Lightened(color), Lightened(baseColorData.LightShade), Lightened(baseColorData.DarkShade)};
    baseColor = MakeMaterial("Base_" + Name(), color, fadesTo);
    // The highlight is a plain material even when the base fades.
    highlight = MakeMaterial("Highlight_" + Name(), highlightColorData.MainColor, std::nullopt);
}

bool ColorPalette::IsGradient() const { return engine::Contains(baseColor->Name(), GRADIENT); }

PalettePtr ColorPalette::GetColorPaletteCopy(bool copyDefaultSliderValue) const {
    auto copy = std::make_shared<ColorPalette>(*this);
    // The copied object still shares its materials with this palette. Both are replaced before
    // SetSliderValue runs, or shading the copy would recolour the original.
    copy->baseColor = baseColor->Copy();
    copy->highlight = highlight->Copy();
    // Without the default, the copy keeps the present shade but has 0 as its own default.
    copy->defaultSliderValue = copyDefaultSliderValue ? defaultSliderValue : 0;
    copy->SetSliderValue(copyDefaultSliderValue ? defaultSliderValue : sliderValue);
    return copy;
}

void ColorPalette::SetSliderValue(float value) {
    sliderValue = value;
    UpdateMaterialColorsByCurrentSliderValue();
}

void ColorPalette::UpdateMaterialColorsByCurrentSliderValue() {
    // The slider value has been stored by now, but a gradient's colours stay as they were loaded.
    if (IsGradient()) return;
    baseColor->SetColor(TOP_COLOR_NAME, baseColorData.Shaded(sliderValue));
    highlight->SetColor(TOP_COLOR_NAME, highlightColorData.Shaded(sliderValue));
}

}  // namespace rozized
