/*
 * Derives a palette's light and dark shades from its main colour and builds the two materials,
 * base and highlight, that carry it. OnLoad prepares both, and SetSliderValue later repaints them
 * in place. Because a repaint reaches whoever uses the material, GetColorPaletteCopy gives a copy
 * materials of its own that can be shaded separately.
 */
#include "dressup/colors/color_palette.h"

#include "platform/render/material.h"

namespace rozized {
namespace {

using engine::Color;

/// The colour of the same hue with another saturation and value, neither of them limited to 0..1.
Color WithSaturationAndValue(Color color, float saturation, float value) {
    const float high = std::max({color.r, color.g, color.b});
    const float range = high - std::min({color.r, color.g, color.b});
    // Greys count as red, the hue 0.
    const engine::Vec3 belowTop =
        range > 0 ? (high - engine::Vec3(color.r, color.g, color.b)) / range : engine::Vec3(0, 1, 1);
    const engine::Vec3 rgb = value * (1.0f - saturation * belowTop);
    return {rgb.r, rgb.g, rgb.b, 1};
}

Color Lightened(Color color) { return engine::Lerp(color, Color::White(), 0.3f); }

std::shared_ptr<engine::Material> MakeMaterial(const std::string& name, Color color, std::optional<Color> fadesTo) {
    // The asset is shared, so the colours go on a copy.
    auto material = engine::Assets::Get<engine::Material>(fadesTo ? "OutfitGradient" : "Outfit").Copy();
    // The suffix is more than a label: IsGradient recognises a gradient by finding it in the
    // material's name.
    material->SetName(fadesTo ? name + ColorPalette::GRADIENT : name);
    material->SetColor(ColorPalette::TOP_COLOR_NAME, color);
    if (fadesTo) material->SetColor(ColorPalette::BOTTOM_COLOR_NAME, *fadesTo);
    return material;
}

}  // namespace

ColorData ColorData::From(Color main, std::optional<Color> light, std::optional<Color> dark) {
    const float value = std::max({main.r, main.g, main.b});
    // Black has no value to divide by and counts as unsaturated.
    const float saturation = value > 0 ? 1 - std::min({main.r, main.g, main.b}) / value : 0;
    // Shades given by the asset win over derived ones. For (0.8, 0.4, 0.2), value is 0.8 and
    // saturation 0.75. The light shade gets saturation 0.4, since 0.25 is below the lower bound,
    // and value 1; the dark one gets 1.25 and 0.5.
    return {main, light.value_or(WithSaturationAndValue(main, engine::Clamp(saturation - 0.5f, 0.4f, value + 0.3f), 1)),
            dark.value_or(WithSaturationAndValue(main, saturation + 0.5f, value - 0.3f))};
}

// Positive values lead to the dark shade and negative ones to the light: 0.5 is halfway to dark,
// -1 is fully light.
Color ColorData::Shaded(float value) const {
    if (value > 0) return engine::Lerp(MainColor, DarkShade, value);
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
    // Built from the shades just computed, so it has to follow baseColorData.
    highlightColorData = {Lightened(color), Lightened(baseColorData.LightShade), Lightened(baseColorData.DarkShade)};
    baseColor = MakeMaterial("Base_" + Name(), color, fadesTo);
    highlight = MakeMaterial("Highlight_" + Name(), highlightColorData.MainColor, std::nullopt);
}

bool ColorPalette::IsGradient() const { return engine::Contains(baseColor->Name(), GRADIENT); }

PalettePtr ColorPalette::GetColorPaletteCopy(bool copyDefaultSliderValue) const {
    auto copy = std::make_shared<ColorPalette>(*this);
    // The member-wise copy still refers to the source's materials. They have to be replaced before
    // SetSliderValue below, or it would repaint the source.
    copy->baseColor = baseColor->Copy();
    copy->highlight = highlight->Copy();
    copy->defaultSliderValue = copyDefaultSliderValue ? defaultSliderValue : 0;
    // With the default, the copy starts at the default shade; without it, the copy keeps the
    // current shade and its default becomes 0.
    copy->SetSliderValue(copyDefaultSliderValue ? defaultSliderValue : sliderValue);
    return copy;
}

void ColorPalette::SetSliderValue(float value) {
    sliderValue = value;
    UpdateMaterialColorsByCurrentSliderValue();
}

void ColorPalette::UpdateMaterialColorsByCurrentSliderValue() {
    // A gradient remembers the slider value but keeps its two colours.
    if (IsGradient()) return;
    baseColor->SetColor(TOP_COLOR_NAME, baseColorData.Shaded(sliderValue));
    highlight->SetColor(TOP_COLOR_NAME, highlightColorData.Shaded(sliderValue));
}

}  // namespace rozized
