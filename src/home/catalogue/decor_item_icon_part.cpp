/*
 * Lays out one picture of a catalogue icon and colours it. UpdateIconPart places, turns and scales
 * the part from its attachment's layout and, when asked to load, takes the sprite and picks its
 * first material; the subclasses settle how it turns and whether a palette applies.
 * UpdateColorPalette recolours a flat part later, for the colour tab that is selected. ColorIndex
 * is read by both but set by neither, so it has to be right before they are called.
 */
#include "home/catalogue/decor_item_icon_part.h"

#include "dressup/color_tools/color_tabs_controller.h"
#include "home/entries/decor_item_so.h"
#include "platform/render/material.h"
#include "platform/render/sprite.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"

namespace rozized {

using namespace engine;

ENGINE_REGISTER(DecorItemIconPartBase);
ENGINE_REGISTER(DecorItemIconPartPNG);
ENGINE_REGISTER(DecorItemIconPartSVG);

void DecorItemIconPartBase::Describe(Type<DecorItemIconPartBase>& type) {
    type.Field("Image", &DecorItemIconPartBase::image).Wire(Wiring::Self).Required();
    type.Field("RectTransform", &DecorItemIconPartBase::rectTransform).Wire(Wiring::Self).Required();
    type.Field("IsHighlight", &DecorItemIconPartBase::IsHighlight);
    type.Field("ColorIndex", &DecorItemIconPartBase::ColorIndex);
    type.Field("ChildIndex", &DecorItemIconPartBase::ChildIndex);
}

void DecorItemIconPartPNG::Describe(Type<DecorItemIconPartPNG>& type) { type.Base<DecorItemIconPartBase>(); }
void DecorItemIconPartSVG::Describe(Type<DecorItemIconPartSVG>& type) { type.Base<DecorItemIconPartBase>(); }

void DecorItemIconPartBase::UpdateIconPart(const DecorAttachmentData& attachment, const DecorItemSO& item,
                                           bool loadSprite) {
    const DecorIconData& layout = attachment.IconData;
    // A zero size takes the picture's own, once it is there.
    if (layout.IconSizeDelta != Vec2(0)) rectTransform->SetSize(layout.IconSizeDelta);
    // The entry's offset moves the whole icon and the layout's moves this part within it: (10, 20)
    // and (5, -4) put the part at (15, 16).
    rectTransform->SetAnchoredPosition(item.IconAnchoredPosition + layout.IconAnchoredPosition);
    GetEntity().SetLocalEulerAngles(Rotation(layout.RotationY, layout.RotationZ));
    // The icon stacks its parts in this order as it takes them.
    ChildIndex = layout.IconChildIndex;
    SetImagesLocalScale({layout.IconScale, layout.IconScale, 0});
    if (!loadSprite) return;

    SetImageSprite(attachment.sprite);
    SetImagesNativeSize();
    // SetImagesNativeSize has just put the sprite's own size over the one set above, so the
    // layout's size goes on again.
    if (layout.IconSizeDelta != Vec2(0)) rectTransform->SetSize(layout.IconSizeDelta);
    image->keepAspect = true;
    IsHighlight = attachment.IsHighlight;

    // A part with ColorIndex -1 takes the layout's material even when that is null, which clears
    // one left from before. An entry without a palette at ColorIndex leaves the material as it
    // was.
    if (IsImmutableColor() || layout.IconMaterial) {
        SetImageMaterial(layout.IconMaterial);
    } else if (TakesPaletteMaterial()) {
        if (const DecorColorPalette* palette = item.GetColorPalette(ColorIndex)) {
            SetImageMaterial(
                palette->GetColorByType(IsHighlight ? PaintablePartType::Highlight : PaintablePartType::Base));
        }
    }
}

void DecorItemIconPartBase::EnableImage() { image->SetEnabled(true); }

void DecorItemIconPartBase::ResetImage() {
    image->SetSprite(nullptr);
    image->SetMaterial(nullptr);
    image->SetEnabled(false);
}

Sprite* DecorItemIconPartBase::GetImageSprite() const { return image->GetSprite(); }
void DecorItemIconPartBase::SetImageSprite(Sprite* sprite) { image->SetSprite(sprite); }
void DecorItemIconPartBase::SetImageMaterial(Material* material) { image->SetMaterial(material); }
void DecorItemIconPartBase::SetImagesNativeSize() { image->SetNativeSize(); }
Vec3 DecorItemIconPartBase::GetImagesLocalScale() const { return image->GetEntity().LocalScale(); }
void DecorItemIconPartBase::SetImagesLocalScale(Vec3 scale) { image->GetEntity().SetLocalScale(scale); }

void DecorItemIconPartPNG::UpdateColorPalette(Material* base, Material* highlight) {
    // The parts of an icon may belong to different tabs: one with index 1 ignores a change made
    // while tab 0 is selected.
    if (!GetEntity().IsActive() || ColorIndex != ColorTabsController::SelectedColorIndex) return;
    if (const Sprite* sprite = GetImageSprite();
        sprite && sprite->Name().find(EYELASH_IMAGE_NAME) != std::string::npos) {
        return;
    }
    if (IsHighlight) {
        SetImageMaterial(highlight);
    } else if (!IsImmutableColor()) {
        SetImageMaterial(base);
    }
    // Shown again, so that the change shows.
    Image().SetEnabled(false);
    Image().SetEnabled(true);
}

}  // namespace rozized
