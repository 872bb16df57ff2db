#include "home/catalogue/decor_icon.h"

#include "home/catalogue/decor_item_so.h"
#include "platform/render/material.h"
#include "platform/render/sprite.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"

namespace rozized {

using namespace engine;

ENGINE_REGISTER(DecorIcon);

void DecorIcon::UpdateIcon(const DecorItemSO& item) {
    for (const DressUpIconPart& part : std::span(parts).first(usedCount)) {
        part.image->SetSprite(nullptr);
        part.image->SetMaterial(nullptr);
    }
    ClearPlaceholders();
    paintableSurfaces.clear();
    currentPalette = nullptr;

    std::vector<const DecorAttachmentData*> pictures;
    for (const DecorAttachmentData& picture : item.AttachmentsData) {
        if (picture.IsIconPart) pictures.push_back(&picture);
    }
    std::ranges::stable_sort(pictures, {}, [](const auto* picture) { return picture->IconData.IconChildIndex; });
    for (const DecorAttachmentData* picture : pictures) {
        DressUpIconPart& part = TakePart();
        const DecorIconData& layout = picture->IconData;
        part = {part.image, -1, picture->IsHighlight, layout.IconMaterial.Get() != nullptr};
        UiImage& image = *part.image;
        if (picture->IsSVGFormat && !part.hasOwnMaterial) AddToPaintableSurface(picture->PartType, image);
        image.SetSprite(picture->sprite);
        image.SetMaterial(layout.IconMaterial);
        image.keepAspect = true;
        image.GetEntity().SetLocalEulerAngles({0, layout.RotationY, layout.RotationZ});
        UiRect& rect = *image.GetComponent<UiRect>();
        if (layout.IconSizeDelta == Vec2(0)) {
            image.SetNativeSize();
        } else {
            rect.SetSize(layout.IconSizeDelta);
        }
        rect.SetAnchoredPosition(item.IconAnchoredPosition + layout.IconAnchoredPosition);
        image.GetEntity().SetLocalScale(Vec3(item.IconParentScale * layout.IconScale));
    }
}

void DecorIcon::AddToPaintableSurface(PaintablePartType partType, UiImage& image) {
    const auto surface = std::ranges::find(paintableSurfaces, partType, &PaintableSurfaceUI::PartType);
    if (surface != paintableSurfaces.end()) return surface->AddToList(partType, image);
    paintableSurfaces.emplace_back().AddToList(partType, image);
}

void DecorIcon::ChangeColor(const DecorColorPalette* palette, int stencilRef, int stencilComp) {
    if (!palette) return;
    currentPalette = const_cast<DecorColorPalette*>(palette);
    for (const DecorColorData& entry : palette->ColorsData()) {
        const auto surface = std::ranges::find(paintableSurfaces, entry.PartType, &PaintableSurfaceUI::PartType);
        if (surface == paintableSurfaces.end()) continue;
        for (const auto& image : surface->ChangeableParts) {
            if (!image) continue;
            // Each image has its own copy, so that one icon's colour is no other's.
            image->SetMaterial(entry.MainColorMaterial.get());
            Material& copy = image->OwnMaterial();
            copy.SetName(entry.MainColorMaterial->Name() + "_copy");
            copy.SetFloat("_StencilRef", static_cast<float>(stencilRef));
            copy.SetFloat("_StencilComp", static_cast<float>(stencilComp));
        }
    }
}

void DecorIcon::SetDefaultColorPalette(const DecorItemSO& item) {
    if (const DecorColorPalette* palette = item.GetColorPalette(0)) {
        ChangeColor(palette, CELL_STENCIL_REF, CELL_STENCIL_COMP);
    }
}

}  // namespace rozized
