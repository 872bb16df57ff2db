#pragma once

#include <memory>

#include "platform/assets/assets.h"
#include "platform/reflect/type.h"

namespace engine {
class Material;
}

namespace rozized {

enum class DecorCategory;

/// Which parts of a piece of decor one colour of a palette is for.
enum class PaintablePartType {
    Base,
    BaseHighlight,
    Highlight,
    Secondary,
    SecondaryHighlight,
    Parts1,
    Parts1Highlight,
    Parts2,
    Parts3,
    Parts4,
    NonPaintable,
    Pattern,
    OpacityOnly,
};

/// One colour of a decor palette. Shades that are left out are derived from the main colour, as the wardrobe's are.
struct DecorColorData {
    static void Describe(engine::Type<DecorColorData>& type);

    PaintablePartType PartType = PaintablePartType::Base;
    engine::Color MainColor = engine::Color::White();
    std::optional<engine::Color> Highlight;
    std::optional<engine::Color> DarkShade;
    bool ShouldHideFromColorIndicator = false;

    /// Made when the palette loads.
    std::shared_ptr<engine::Material> MainColorMaterial;
    std::shared_ptr<engine::Material> HighlightColorMaterial;
};

/// A palette of a piece of decor: one colour for each kind of part.
class DecorColorPalette : public engine::Asset {
public:
    static constexpr auto COLOR_PROPERTY = "_TopColor";

    static void Describe(engine::Type<DecorColorPalette>& type);

    /// What the records store: the asset's name.
    const std::string& PaletteID() const { return Name(); }
    const std::vector<DecorColorData>& ColorsData() const { return colorsData; }
    /// The main colours that the palette button shows, in order.
    std::vector<engine::Color> GetValidColors() const;
    /// The main material of the first entry of that kind, or null.
    engine::Material* GetColorByType(PaintablePartType type) const;

private:
    void OnLoad() override;

    std::vector<DecorColorData> colorsData;
};

struct DecorPaletteData {
    static void Describe(engine::Type<DecorPaletteData>& type);

    std::vector<engine::Ref<DecorColorPalette>> ColorPalettes;
    std::vector<DecorCategory> Categories;
};

/// Every decor palette, by what it is offered for.
class DecorPaletteSO : public engine::Asset {
public:
    static void Describe(engine::Type<DecorPaletteSO>& type);

    /// Null when no group has a palette of that id.
    DecorColorPalette* GetColorPalette(std::string_view paletteID) const;

    std::vector<DecorPaletteData> PalettesData;
};

}  // namespace rozized
