#pragma once

#include "dressup/catalogue/item_base_so.h"
#include "platform/scene/component.h"

namespace engine {
class UiImage;
}

namespace rozized {

/// A wardrobe entry's icon, built from the entry's own pictures in its present colours. It is laid out around its
/// object's origin, in a frame 360 wide.
class DressUpIcon : public engine::Component {
public:
    void UpdateIcon(ItemBaseSO& item);
    /// Follows a change of the item's palettes. A change of shade shows without this.
    void UpdateColorPalette(ItemBaseSO& item);
    /// Shows the parts of one colour index in a palette.
    void UpdateColorPalette(const ColorPalette& palette, int colorIndex);
    void ClearPlaceholders();

protected:
    struct DressUpIconPart {
        engine::Ref<engine::UiImage> image;
        int colorIndex = -1;
        bool isHighlight = false;
        /// Its layout gives it a material, which no palette replaces.
        bool hasOwnMaterial = false;
        std::shared_ptr<engine::Material> material = nullptr;
    };

    DressUpIconPart& TakePart();
    /// Makes the object of a new part below the icon, and gives its image.
    virtual engine::UiImage& MakePartImage();

    /// Back to front. Those beyond `usedCount` are hidden, and kept for the next item.
    std::vector<DressUpIconPart> parts;
    std::size_t usedCount = 0;
};

}  // namespace rozized
