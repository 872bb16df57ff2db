/*
 * Builds what one worn item adds to an avatar's look and recolours it later without starting over.
 * Make strips a copy of the rig's skin, collects the item's palettes and sends the wanted pictures
 * through ApplyAttachment, which feeds both the skin and the flip records. SetColorPalette sends
 * the remembered pictures through the same method, so drawing and recolouring follow one path. The
 * palettes must be in the map before a picture is applied, because its material is looked up
 * there.
 */
#include "dressup/outfit/skin_data.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/render/material.h"
#include "platform/render/sprite.h"
#include "platform/skeleton/rig.h"

namespace rozized {

std::shared_ptr<SkinData> SkinData::Make(const engine::Rig& rig, WardrobeItemPtr item, const Filter& wanted) {
    const engine::Skin* placeholders = rig.FindSkin(item->SkinName);
    if (!placeholders) {
        engine::LogError(item->SkinName + " skin is null");
        return nullptr;
    }

    auto worn = std::make_shared<SkinData>();
    worn->item = item;
    worn->skin = *placeholders;
    // A placeholder left in would hide what another item shows in its slot.
    worn->skin.RemoveIf([](const engine::Skin::Entry& entry) { return !engine::Contains(entry.name, "optional"); });
    for (int index = 0; index < item->ColorsCount; ++index) {
        // An index without a palette stays out of the map. Its pictures then get a null material,
        // and ItemData saves no colour for it.
        if (ColorPalette* palette = item->GetCustomColorPalette(index)) {
            worn->colorPalettes[index] = palette->shared_from_this();
        }
    }

    for (const AttachmentData& picture : item->AttachmentsData) {
        if (picture.IsCustomIcon || !picture.sprite || !wanted(picture)) continue;
        // Looked up in the rig's skin, because the placeholders have just been removed from the
        // worn copy.
        const engine::Skin::Entry* placeholder = placeholders->Find(picture.PlaceholderName());
        if (!placeholder) {
            engine::LogError(picture.PlaceholderName() + " not found in skin: " + item->SkinName);
            continue;
        }
        worn->ApplyAttachment(picture, *placeholder);
        // The pointer refers to the item's own entry, which the item held here must keep in place.
        // The original placeholder is kept too, since recolouring copies from it again.
        if (!picture.IsImmutableColor()) worn->lastItemData.push_back({&picture, *placeholder});
    }
    return worn;
}

void SkinData::ApplyAttachment(const AttachmentData& picture, const engine::Skin::Entry& placeholder) {
    const ColorPalette* palette = GetColorPalette(picture.ColorIndex);
    // The tag of the picture tells a highlight, whoever dyes the item; the placeholders' names carry no tags.
    engine::Material* material = palette ? palette->GetMaterial(picture.IsHighlight).get() : nullptr;
    if (material && !picture.IsHighlight && CategoryExtensions::IsHairCategory(GetCategory())) {
        material->SetFloat("_TextureHeight", picture.sprite->PixelSize().y);
        material->SetFloat("_CustomStartOffset", item->gradientOffset.x);
        material->SetFloat("_CustomEndOffset", item->gradientOffset.y);
    }
    const engine::AttachmentPtr copy = placeholder.attachment->CopyWith(picture.sprite, material);
    flipRecords.TryAddData(placeholder.slot, copy, picture.Direction);
    // The skin is that of the first facing; the flip records are shown over it.
    if (picture.Direction != AttachmentDirection::Flipped) skin.Set(placeholder.slot, placeholder.name, copy);
}

// Reads the palettes held here and not the item's, which may have changed since it was put on.
DressUpItemData SkinData::ItemData() const {
    DressUpItemData record(item->ItemID(), GetCategory(), {});
    for (const auto& [index, palette] : colorPalettes) {
        record.SetSliderValue(palette->SliderValue(), index, palette->PaletteID());
    }
    return record;
}

ColorPalette* SkinData::GetColorPalette(int colorIndex) const {
    const auto found = colorPalettes.find(colorIndex);
    return found == colorPalettes.end() ? nullptr : found->second.get();
}

void SkinData::SetColorPalette(const ColorPalette& palette, int colorIndex) {
    // With two colours, indices 0 and 1 pass and 2 is ignored.
    if (colorIndex < 0 || colorIndex >= item->ColorsCount) return;
    // The item takes the palette first; what it hands back is stored here, before the loop below
    // looks it up for the materials.
    colorPalettes[colorIndex] = item->SetCustomColorPalette(palette, colorIndex).shared_from_this();
    for (const LastItemData& applied : lastItemData) {
        if (applied.picture->ColorIndex == colorIndex) ApplyAttachment(*applied.picture, applied.placeholder);
    }
}

void SkinData::ReturnColorsToItem() {
    // Walks a copy of the map because SetColorPalette writes to the real one. The copy also keeps
    // each palette alive while the item is given its replacement.
    for (const auto& [index, palette] : std::map(colorPalettes)) SetColorPalette(*palette, index);
}

void SkinData::UpdateColorSliderValue(float value, int colorIndex) {
    // Changes the palette in place and applies no picture again. An index without a palette is
    // ignored.
    if (ColorPalette* palette = GetColorPalette(colorIndex)) palette->SetSliderValue(value);
}

}  // namespace rozized
