#pragma once

#include "dressup/catalogue/dress_up_item_data.h"
#include "dressup/catalogue/item_base_so.h"
#include "dressup/outfit/flippable_attachments.h"

namespace engine {
class Rig;
}

namespace rozized {

/// One worn item: a skin of its own, filled with the item's pictures in the item's colours.
class SkinData {
public:
    using Filter = std::function<bool(const AttachmentData&)>;

    /// Applies the pictures that `wanted` accepts. Null, with an error logged, when the rig lacks the item's skin.
    static std::shared_ptr<SkinData> Make(const engine::Rig& rig, WardrobeItemPtr item, const Filter& wanted);

    const engine::Skin& GetSkin() const { return skin; }
    Category GetCategory() const { return item->GetCategory(); }
    ItemBaseSO& DressUpItem() const { return *item; }
    /// What to save: the item with the colours that it is shown in.
    DressUpItemData ItemData() const;
    const FlippableAttachmentDataController& FlipRecords() const { return flipRecords; }
    bool HasColoredAttachments() const { return !lastItemData.empty(); }

    /// By colour index. These are what the pictures are drawn with.
    const std::map<int, PalettePtr>& ColorPalettes() const { return colorPalettes; }
    ColorPalette* GetColorPalette(int colorIndex) const;
    /// Redraws the index's pictures in a copy of the palette. The new skin shows from the next refresh.
    void SetColorPalette(const ColorPalette& palette, int colorIndex);
    void UpdateColorSliderValue(float value, int colorIndex);
    /// Gives the item the colours that are shown here; it may have been worn in others since.
    void ReturnColorsToItem();

private:
    /// A coloured picture, remembered for recolouring.
    struct LastItemData {
        const AttachmentData* picture;
        engine::Skin::Entry placeholder;
    };

    void ApplyAttachment(const AttachmentData& picture, const engine::Skin::Entry& placeholder);

    WardrobeItemPtr item;
    engine::Skin skin;
    FlippableAttachmentDataController flipRecords;
    std::map<int, PalettePtr> colorPalettes;
    std::vector<LastItemData> lastItemData;
};

/// In the order in which the items were put on. Undo steps share their entries with the avatar.
using Outfit = std::vector<std::shared_ptr<SkinData>>;

}  // namespace rozized
