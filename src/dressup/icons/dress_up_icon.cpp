/*
 * Builds an icon from an item's pictures on a pool of image objects that grows when needed and is
 * reused from item to item. UpdateIcon hides the parts in use, takes one for each icon picture
 * from back to front, and then colours them from the item's palettes. The first usedCount entries
 * of parts are the visible ones, and recolouring and clearing touch only those.
 */
#include "dressup/icons/dress_up_icon.h"

#include "platform/render/material.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"

namespace rozized {

ENGINE_REGISTER(DressUpIcon);

void DressUpIcon::UpdateIcon(ItemBaseSO& item) {
    ClearPlaceholders();
    std::vector<const AttachmentData*> pictures;
    for (const AttachmentData& picture : item.AttachmentsData) {
        if (picture.IsIconPart) pictures.push_back(&picture);
    }
    // Parts are handed out in this order, and equal indexes keep the item's own: 2, 0, 2 becomes
    // 0, first 2, second 2.
    std::ranges::stable_sort(pictures, {}, [](const AttachmentData* picture) { return picture->Icon.IconChildIndex; });

    for (const AttachmentData* picture : pictures) {
        DressUpIconPart& part = TakePart();
        // Leaving out the material resets it, so a reused part lets go of the previous item's
        // palette material.
        part = {part.image, picture->ColorIndex, picture->IsHighlight, picture->Icon.IconMaterial.Get() != nullptr};
        part.image->SetSprite(picture->sprite);
        part.image->SetMaterial(picture->Icon.IconMaterial);
        part.image->GetEntity().SetLocalEulerAngles({0, 0, picture->Icon.RotationZ});
        engine::UiRect& rect = *part.image->GetComponent<engine::UiRect>();
        rect.SetSize(picture->Icon.IconSizeDelta);
        rect.SetAnchoredPosition(item.IconAnchoredPosition + picture->Icon.IconAnchoredPosition);
    }
    UpdateColorPalette(item);
}

DressUpIcon::DressUpIconPart& DressUpIcon::TakePart() {
    // A new part may move the vector, so a reference from an earlier call must not be kept.
    if (usedCount == parts.size()) parts.push_back({&MakePartImage()});
    DressUpIconPart& part = parts[usedCount++];
    part.image->GetEntity().SetActive(true);
    return part;
}

engine::UiImage& DressUpIcon::MakePartImage() {
    engine::Entity& entity = engine::Entity::Create("Part", &GetEntity());
    entity.AddComponent<engine::UiRect>();
    auto& image = entity.AddComponent<engine::UiImage>();
    image.blocksInput = false;
    return image;
}

void DressUpIcon::UpdateColorPalette(ItemBaseSO& item) {
    for (int index = 0; index < item.ColorsCount; ++index) {
        if (const ColorPalette* palette = item.GetCustomColorPalette(index)) UpdateColorPalette(*palette, index);
    }
}

void DressUpIcon::UpdateColorPalette(const ColorPalette& palette, int colorIndex) {
    for (DressUpIconPart& part : std::span(parts).first(usedCount)) {
        if (part.colorIndex != colorIndex || part.hasOwnMaterial) continue;
        // The image gets a plain pointer, so the part holds the shared one to keep the material
        // alive.
        part.material = palette.GetMaterial(part.isHighlight);
        part.image->SetMaterial(part.material.get());
    }
}

void DressUpIcon::ClearPlaceholders() {
    for (const DressUpIconPart& part : std::span(parts).first(usedCount)) part.image->GetEntity().SetActive(false);
    usedCount = 0;
}

}  // namespace rozized
