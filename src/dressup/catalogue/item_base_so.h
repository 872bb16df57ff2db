#pragma once

#include <map>

#include "dressup/catalogue/attachment_data.h"
#include "dressup/catalogue/color_palette.h"
#include "items/avatars/category.h"

namespace rozized {

enum class EyesShape { None = -1, Round, Narrow, Mid };
enum class DressUpItemLocation { AvatarCustomization, DidiZazode };

struct DefaultColorPaletteData {
    static void Describe(engine::Type<DefaultColorPaletteData>& type);

    engine::Ref<ColorPalette> Palette;
    float SliderValue = 0;
};

/// How an entry looks and collides when it lies about. What content leaves at zero is measured from its pictures.
struct StylingDraggableData {
    static void Describe(engine::Type<StylingDraggableData>& type);
    bool IsEmpty() const;

    engine::Vec2 position{0};
    engine::Vec2 size{0};
    engine::Vec2 offset{0};
    engine::Vec2 stackablePosition{0};
    bool isStackable = false;
    /// A template of its own; empty for "StylingItem".
    std::string assetName;
    std::vector<std::string> ignoredAttachments;
};

class ItemBaseSO;
using WardrobeItemPtr = std::shared_ptr<ItemBaseSO>;

/// An entry of the wardrobe (docs/wardrobe.md), or a copy of one that has colours of its own.
class ItemBaseSO : public engine::Asset, public std::enable_shared_from_this<ItemBaseSO> {
public:
    enum class CustomBehavior { None, SetDefaultEyeshadow, DoNothing };

    static void Describe(engine::Type<ItemBaseSO>& type);

    const std::string& ItemID() const { return Name(); }
    Category GetCategory() const { return category; }
    bool IsEyesCategory() const { return category == Category::Eyes || category == Category::Eyeshadow; }

    /// A copy of a copy keeps its colours. One of a catalogue entry starts with the default ones, since the entry
    /// only holds what was last tried on the dress-up screen.
    WardrobeItemPtr Copy() const;
    /// Keeps a copy alive; a catalogue entry lasts anyway.
    WardrobeItemPtr Share();

    /// The palette chosen for a colour index, or else the one to start with; null when there is none.
    ColorPalette* GetCustomColorPalette(int colorIndex);
    /// Keeps a copy of the palette, with its present shade, and answers with that.
    ColorPalette& SetCustomColorPalette(const ColorPalette& palette, int colorIndex);
    void ResetCustomColorPalette() { customColorPalettes.clear(); }
    const std::map<int, PalettePtr>& CustomColorPalettes() const { return customColorPalettes; }
    /// That of colour index 0, or null.
    ColorPalette* GetDefaultColorPalette() const;
    bool HasDefaultColorPalette() const { return !defaultColorPalettes.empty(); }
    const std::vector<DefaultColorPaletteData>& DefaultColorPalettes() const { return defaultColorPalettes; }
    const std::vector<engine::Ref<ColorPalette>>& AvailablePalettes() const { return availablePalettes; }

    /// The rig's skin whose placeholders the pictures fill; "outfit/<category>" unless given.
    std::string SkinName;
    std::vector<AttachmentData> AttachmentsData;
    int ColorsCount = 0;
    /// Of eyes: which iris pictures fit them.
    std::string variantID;
    EyesShape eyesShape = EyesShape::None;
    /// Worn together with this one; for an eyeshadow selector, the variants to choose from.
    std::vector<engine::Ref<ItemBaseSO>> ExtraItems;
    CustomBehavior Behavior = CustomBehavior::None;
    /// False for what is found in the world: the catalogue lists that once it has been unlocked.
    bool IncludeInCustomization = true;
    DressUpItemLocation Location = DressUpItemLocation::AvatarCustomization;
    bool ShouldRemoveSleeve = false;
    /// Of hair: where a gradient starts and ends, in drawing units below the top of the picture.
    engine::Vec2 gradientOffset{200, 500};
    float IconParentScale = 1;
    engine::Vec2 IconAnchoredPosition{0};
    StylingDraggableData DraggableData;

private:
    /// Placeholder to image.
    using Pictures = engine::OrderedMap<std::string, std::string>;

    void OnLoad() override;
    void OnValidate(engine::Problems& problems) override;
    void ReadAttachments();

    Category category = Category::NPC;
    Pictures parts;
    Pictures flippedParts;
    Pictures iconParts;
    /// Placeholder to the material that its picture keeps in the icon, whatever the item's colours.
    engine::OrderedMap<std::string, engine::Ref<engine::Material>> iconMaterials;
    std::vector<DefaultColorPaletteData> defaultColorPalettes;
    std::vector<engine::Ref<ColorPalette>> availablePalettes;
    engine::Ref<ItemBaseSO> sharedPaletteItem;

    std::map<int, PalettePtr> customColorPalettes;
};

}  // namespace rozized
