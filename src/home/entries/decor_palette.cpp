/*
 * Loads decor palettes and hands out their colours as ready materials. OnLoad completes the shades
 * of each colour and builds two materials from them, which GetColorByType later lends out without
 * making new ones. Palettes are found by asset name, so renaming one breaks every stored reference
 * to it.
 */
#include "home/entries/decor_palette.h"

#include "dressup/catalogue/color_palette.h"
#include "home/entries/decor_item_so.h"
#include "platform/render/material.h"

namespace rozized {

using namespace engine;

ENGINE_REGISTER(DecorColorPalette);
ENGINE_REGISTER(DecorPaletteSO);

namespace {

// The colour goes into the property named by COLOR_PROPERTY, so a shader has to read that one to
// show it.
std::shared_ptr<Material> MakeMaterial(const std::string& name, Color color) {
    auto material = std::make_shared<Material>();
    material->SetName(name);
    material->SetColor(DecorColorPalette::COLOR_PROPERTY, color);
    return material;
}

}  // namespace

void DecorColorData::Describe(Type<DecorColorData>& type) {
    type.Field("PartType", &DecorColorData::PartType);
    type.Field("MainColor", &DecorColorData::MainColor).Required();
    type.Field("Highlight", &DecorColorData::Highlight);
    type.Field("DarkShade", &DecorColorData::DarkShade);
    type.Field("ShouldHideFromColorIndicator", &DecorColorData::ShouldHideFromColorIndicator);
}

void DecorColorPalette::Describe(Type<DecorColorPalette>& type) {
    type.Field("ColorsData", &DecorColorPalette::colorsData).Required();
}

// Must run before GetColorByType is of use, as the materials are null until then.
void DecorColorPalette::OnLoad() {
    for (DecorColorData& entry : colorsData) {
        // The wardrobe's shade rule, with the highlight in place of the light shade.
        const ColorData shades = ColorData::From(entry.MainColor, entry.Highlight, entry.DarkShade);
        // Both shades are written back, so from here on Highlight holds a value even if the
        // content left it out; the highlight material below dereferences it unchecked.
        entry.Highlight = shades.LightShade;
        entry.DarkShade = shades.DarkShade;
        const std::string part = EnumName(entry.PartType);
        // For a palette Oak and the part Base, the names are Oak_Base and Oak_Base_highlight.
        entry.MainColorMaterial = MakeMaterial(Name() + "_" + part, entry.MainColor);
        entry.HighlightColorMaterial = MakeMaterial(Name() + "_" + part + "_highlight", *entry.Highlight);
    }
}

// Equal colours are not merged, and the result is empty if every entry is hidden.
std::vector<Color> DecorColorPalette::GetValidColors() const {
    std::vector<Color> colors;
    for (const DecorColorData& entry : colorsData) {
        if (!entry.ShouldHideFromColorIndicator) colors.push_back(entry.MainColor);
    }
    return colors;
}

// The palette's entry keeps ownership; the caller gets a plain pointer that must not outlive it.
Material* DecorColorPalette::GetColorByType(PaintablePartType type) const {
    const auto found = std::ranges::find(colorsData, type, &DecorColorData::PartType);
    return found == colorsData.end() ? nullptr : found->MainColorMaterial.get();
}

void DecorPaletteData::Describe(Type<DecorPaletteData>& type) {
    type.Field("ColorPalettes", &DecorPaletteData::ColorPalettes);
    type.Field("Categories", &DecorPaletteData::Categories);
}

void DecorPaletteSO::Describe(Type<DecorPaletteSO>& type) {
    type.Field("PalettesData", &DecorPaletteSO::PalettesData).Required();
}

// Searches all groups without regard to their Categories; the first palette of that name wins.
DecorColorPalette* DecorPaletteSO::GetColorPalette(std::string_view paletteID) const {
    for (const DecorPaletteData& group : PalettesData) {
        for (const auto& palette : group.ColorPalettes) {
            if (palette && palette->PaletteID() == paletteID) return palette;
        }
    }
    return nullptr;
}

}  // namespace rozized
