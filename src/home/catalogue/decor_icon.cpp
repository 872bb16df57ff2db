/*
 * Draws a catalogue entry as layered pictures and then colours them by palette. UpdateIcon fills
 * parts from the pool and files the recolourable images under their part type; ChangeColor gives
 * each group its own copy of the palette's material. UpdateIcon has to run first, because
 * ChangeSurfaceColor reaches only the images it has filed.
 */
#include "home/catalogue/decor_icon.h"

#include "home/catalogue/decor_item_icon_part.h"
#include "home/entries/decor_item_so.h"
#include "platform/render/material.h"
#include "platform/ui/ui_image.h"

namespace rozized {

using namespace engine;

ENGINE_REGISTER(DecorIcon);

void DecorIcon::Describe(Type<DecorIcon>& type) {
    type.Field("iconPartPNG", &DecorIcon::iconPartPNG).Required();
    type.Field("iconPartSVG", &DecorIcon::iconPartSVG).Required();
}

UiImage& DecorIcon::MakePartImage() {
    // Every part is a drawing's, whatever its picture; so the pool holds one kind only.
    return iconPartSVG.Instantiate({.parent = &GetEntity()}).Image();
}

std::vector<DecorItemIconPartBase*> DecorIcon::UsedIconParts() const {
    std::vector<DecorItemIconPartBase*> used;
    for (const DressUpIconPart& part : std::span(parts).first(usedCount)) {
        used.push_back(part.image->GetComponent<DecorItemIconPartBase>());
    }
    return used;
}

void DecorIcon::UpdateIcon(const DecorItemSO& item) {
    for (DecorItemIconPartBase* part : UsedIconParts()) part->ResetImage();
    ClearPlaceholders();
    // The parts are reused, so images filed for the last entry must not be coloured as this one's.
    paintableSurfaces.clear();
    currentPalette = nullptr;

    std::vector<const DecorAttachmentData*> pictures;
    for (const DecorAttachmentData& picture : item.AttachmentsData) {
        if (picture.IsIconPart) pictures.push_back(&picture);
    }
    // Parts are taken in this order, which is also back to front. The sort is stable, so pictures
    // with equal indices keep the entry's order: 2, 0, 2 becomes 0, first 2, second 2.
    std::ranges::stable_sort(pictures, {}, [](const auto* picture) { return picture->IconData.IconChildIndex; });
    for (const DecorAttachmentData* picture : pictures) {
        DressUpIconPart& slot = TakePart();
        // The slot keeps its image and has everything else overwritten, so nothing of its former
        // picture's settings remains.
        slot = {slot.image, -1, picture->IsHighlight, picture->IconData.IconMaterial.Get() != nullptr};
        auto& part = *slot.image->GetComponent<DecorItemIconPartBase>();
        // A material of the layout is kept whatever the palette.
        if (picture->IsSVGFormat && !slot.hasOwnMaterial) AddToPaintableSurface(picture->PartType, part.Image());
        part.EnableImage();
        part.Image().clipped = clipped;
        part.UpdateIconPart(*picture, item, true);
        // The entry's scale takes the place of the layout's once the picture is there.
        part.SetImagesLocalScale(Vec3(item.IconParentScale));
        part.GetEntity().SetActive(true);
    }
}

// One group holds the images of a part type, so that a single lookup finds everything a palette
// entry colours.
void DecorIcon::AddToPaintableSurface(PaintablePartType partType, UiImage& image) {
    const auto surface = std::ranges::find(paintableSurfaces, partType, &PaintableSurfaceUI::PartType);
    if (surface != paintableSurfaces.end()) return surface->AddToList(partType, image);
    paintableSurfaces.emplace_back().AddToList(partType, image);
}

void DecorIcon::ChangeColor(const DecorColorPalette* palette, int stencilRef, int stencilComp) {
    if (!palette) return;
    currentPalette = const_cast<DecorColorPalette*>(palette);
    // Remembered for parts that UpdateIcon takes later. CELL_STENCIL_COMP, 3, clips to the grid;
    // FREE_STENCIL_COMP, 8, does not.
    clipped = stencilComp != FREE_STENCIL_COMP;
    for (DecorItemIconPartBase* part : UsedIconParts()) part->Image().clipped = clipped;
    materialCopies.clear();
    for (const DecorColorData& entry : palette->ColorsData()) {
        if (entry.MainColorMaterial)
            ChangeSurfaceColor(entry.PartType, *entry.MainColorMaterial, stencilRef, stencilComp);
    }
}

void DecorIcon::ChangeSurfaceColor(PaintablePartType type, const Material& color, int stencilRef, int stencilComp) {
    // materialCopies owns the copy while the images get a plain pointer, so it has to stay in the
    // vector for as long as an image shows it.
    const std::shared_ptr<Material>& copy =
        materialCopies.emplace_back(DuplicateMaterial(color, stencilRef, stencilComp));
    const auto surface = std::ranges::find(paintableSurfaces, type, &PaintableSurfaceUI::PartType);
    if (surface == paintableSurfaces.end()) return;
    for (const auto& image : surface->ChangeableParts) {
        if (image) image->SetMaterial(copy.get());
    }
}

std::shared_ptr<Material> DecorIcon::DuplicateMaterial(const Material& originalMaterial, int stencilRef,
                                                       int stencilComp) {
    // The stencil values are written to a copy, which leaves the palette's material as it is for
    // users with other values.
    std::shared_ptr<Material> copy = originalMaterial.Copy();
    copy->SetName(originalMaterial.Name() + "_copy");
    copy->SetFloat("_StencilRef", static_cast<float>(stencilRef));
    copy->SetFloat("_StencilComp", static_cast<float>(stencilComp));
    return copy;
}

void DecorIcon::SetDefaultColorPalette(const DecorItemSO& item) {
    if (const DecorColorPalette* palette = item.GetColorPalette(0)) {
        ChangeColor(palette, CELL_STENCIL_REF, CELL_STENCIL_COMP);
    }
}

}  // namespace rozized
