/*
 * Turns the picture lists of a wardrobe entry into attachments, checks them against the avatar's
 * rig and keeps the palettes chosen for each colour index. Loading runs in a fixed order: the skin
 * name gets its default, the lists become `AttachmentsData`, the distinct colour indexes are
 * counted, and the layout then measures the finished pictures. Palettes are filled in on demand,
 * so asking for one can change the item. Copies get palettes of their own, which lets two wearers
 * shade the same entry differently.
 */
#include "dressup/catalogue/item_base_so.h"

#include <fmt/format.h>

#include <set>

#include "dressup/catalogue/dress_up_screen.h"
#include "dressup/catalogue/item_layout.h"
#include "platform/core/random.h"
#include "platform/core/text.h"
#include "platform/render/material.h"
#include "platform/render/sprite.h"
#include "platform/skeleton/rig.h"

namespace rozized {
namespace {

constexpr auto kSpriteFolder = "dressup/";

/// A name that ends in "*" stands for the left and the right one.
std::vector<std::string> BothSides(const std::string& name) {
    // Only a star at the end counts: "cuff_*" gives "cuff_l" and "cuff_r", while "cuff" comes back
    // as it is.
    if (!name.ends_with('*')) return {name};
    return {engine::ReplaceAll(name, "*", "l"), engine::ReplaceAll(name, "*", "r")};
}

}  // namespace

void DefaultColorPaletteData::Describe(engine::Type<DefaultColorPaletteData>& type) {
    type.Field("ColorPalette", &DefaultColorPaletteData::Palette).Required();
    type.Field("SliderValue", &DefaultColorPaletteData::SliderValue);
    type.Shorthand("ColorPalette");
}

void StylingDraggableData::Describe(engine::Type<StylingDraggableData>& type) {
    type.Field("position", &StylingDraggableData::position);
    type.Field("size", &StylingDraggableData::size);
    type.Field("offset", &StylingDraggableData::offset);
    type.Field("stackablePosition", &StylingDraggableData::stackablePosition);
    type.Field("isStackable", &StylingDraggableData::isStackable);
    type.Field("assetName", &StylingDraggableData::assetName);
    type.Field("ignoredAttachments", &StylingDraggableData::ignoredAttachments);
}

bool StylingDraggableData::IsEmpty() const {
    // The limit applies to the squared length, so a vector shorter than 0.00001 counts as zero.
    // One larger vector is enough to stop the measuring of all three. `stackablePosition` is left
    // out on purpose of the test: content may give it alone and still have the rest measured.
    return std::ranges::all_of(std::array{position, size, offset}, [](engine::Vec2 v) { return dot(v, v) < 1e-10f; });
}

ENGINE_REGISTER(ItemBaseSO);

void ItemBaseSO::Describe(engine::Type<ItemBaseSO>& type) {
    type.Field("Category", &ItemBaseSO::category).Required();
    type.Field("SkinName", &ItemBaseSO::SkinName);
    type.Field("parts", &ItemBaseSO::parts);
    type.Field("flippedParts", &ItemBaseSO::flippedParts);
    type.Field("iconParts", &ItemBaseSO::iconParts);
    type.Field("iconMaterials", &ItemBaseSO::iconMaterials);
    type.Field("colors", &ItemBaseSO::defaultColorPalettes);
    type.Field("availablePalettes", &ItemBaseSO::availablePalettes);
    type.Field("sharedPaletteItem", &ItemBaseSO::sharedPaletteItem);
    type.Field("variantID", &ItemBaseSO::variantID);
    type.Field("EyesShape", &ItemBaseSO::eyesShape);
    type.Field("ExtraItems", &ItemBaseSO::ExtraItems);
    type.Field("Behavior", &ItemBaseSO::Behavior);
    type.Field("IncludeInCustomization", &ItemBaseSO::IncludeInCustomization);
    type.Field("DressUpItemLocation", &ItemBaseSO::Location);
    type.Field("ShouldRemoveSleeve", &ItemBaseSO::ShouldRemoveSleeve);
    type.Field("gradientOffset", &ItemBaseSO::gradientOffset);
    type.Field("IconParentScale", &ItemBaseSO::IconParentScale);
    type.Field("IconAnchoredPosition", &ItemBaseSO::IconAnchoredPosition);
    type.Field("StylingDraggableData", &ItemBaseSO::DraggableData);
}

void ItemBaseSO::OnLoad() {
    if (SkinName.empty()) SkinName = "outfit/" + engine::ToLower(engine::EnumName(category));
    ReadAttachments();
    // A set, because several pictures may share a colour: indexes 0, 0 and 1 make two colours.
    // Pictures of an immutable colour do not count.
    std::set<int> indexes;
    for (const AttachmentData& picture : AttachmentsData) {
        if (!picture.IsImmutableColor()) indexes.insert(picture.ColorIndex);
    }
    ColorsCount = static_cast<int>(indexes.size());
    // Must come last, since the layout reads the sprites, directions and icon materials that
    // `ReadAttachments` has set.
    LayOutItem(*this);
}

void ItemBaseSO::ReadAttachments() {
    const auto add = [&](const std::string& placeholder, const std::string& image, AttachmentDirection direction,
                         bool iconOnly) {
        for (const std::string& name : BothSides(placeholder)) {
            AttachmentData& picture = AttachmentsData.emplace_back(AttachmentData::FromImage(image, name));
            picture.sprite = engine::Assets::Find<engine::Sprite>(kSpriteFolder + image);
            picture.Direction = direction;
            picture.IsCustomIcon = iconOnly;
            // Looked up by the name before the star is replaced, so one material entry serves both
            // sides.
            if (const auto* material = iconMaterials.Find(placeholder)) picture.Icon.IconMaterial = *material;
        }
    };
    using enum AttachmentDirection;
    // A placeholder found in both lists yields two attachments, the one from `parts` marked
    // Original and the other Flipped. The keys are compared with their stars, so both lists must
    // spell the name alike.
    for (const auto& [name, image] : parts) add(name, image, flippedParts.Contains(name) ? Original : None, false);
    for (const auto& [name, image] : flippedParts) add(name, image, Flipped, false);
    for (const auto& [name, image] : iconParts) add(name, image, None, true);

    // Copies need only the result.
    parts.clear();
    flippedParts.clear();
    iconParts.clear();
    iconMaterials.clear();
}

void ItemBaseSO::OnValidate(engine::Problems& problems) {
    const engine::Skin* skin = AvatarRig().FindSkin(SkinName);
    // The placeholder checks below need the skin, so nothing more is reported without it.
    if (!skin) return problems.Report("The avatar has no skin " + SkinName);
    for (const AttachmentData& picture : AttachmentsData) {
        const std::string placeholder = picture.PlaceholderName();
        if (!picture.sprite) problems.Report(fmt::format("Unknown sprite {}{}", kSpriteFolder, picture.ImageName));
        // A picture for the icon alone is never looked up in the skin, so a slot on the rig is
        // enough for it.
        if (picture.IsCustomIcon ? AvatarRig().SlotIndex(placeholder) < 0 : !skin->Find(placeholder)) {
            problems.Report(fmt::format("{} has no placeholder {}", SkinName, placeholder));
        }
        // Indexes 0 and 2 give a `ColorsCount` of 2, so the picture with index 2 is reported.
        if (picture.ColorIndex >= ColorsCount) problems.Report("Colour indexes must run from 0 without gaps");
    }
}

WardrobeItemPtr ItemBaseSO::Copy() const {
    auto copy = std::make_shared<ItemBaseSO>(*this);
    // No shared pointer owns a catalogue entry, so its weak pointer is expired, whereas that of a
    // copy is not. This is how the two are told apart.
    if (weak_from_this().expired()) copy->ResetCustomColorPalette();
    // The copied map still points to the source's palettes. Without this step, a shade set on one
    // item would show on the other.
    for (auto& [index, palette] : copy->customColorPalettes) palette = palette->GetColorPaletteCopy(false);
    return copy;
}

// The pointer is never null. For a copy it shares ownership; for a catalogue entry the lock gives
// null and the result points to the entry without owning it.
WardrobeItemPtr ItemBaseSO::Share() { return {weak_from_this().lock(), this}; }

// Tries the chosen palette, the default, that of the shared item and lastly a random one. The
// default and the random one are stored, so the next call gives the same palette again. With two
// colours, one default and no shared item, index 0 gets the default and index 1 a random palette,
// if the screen is open.
ColorPalette* ItemBaseSO::GetCustomColorPalette(int colorIndex) {
    if (colorIndex < 0) return nullptr;
    if (customColorPalettes.contains(colorIndex)) return customColorPalettes[colorIndex].get();
    if (colorIndex < std::ssize(defaultColorPalettes) && defaultColorPalettes[colorIndex].Palette) {
        ColorPalette& copy = SetCustomColorPalette(*defaultColorPalettes[colorIndex].Palette, colorIndex);
        // The copy brings the shade of the palette asset, which the entry's own default shade must
        // replace.
        copy.SetSliderValue(defaultColorPalettes[colorIndex].SliderValue);
        return &copy;
    }
    if (sharedPaletteItem && sharedPaletteItem->customColorPalettes.contains(colorIndex)) {
        // Handed out without a copy, so a shade set through it changes the shared item too. Only a
        // palette already stored there is found; the shared item is not made to pick one.
        return sharedPaletteItem->customColorPalettes[colorIndex].get();
    }
    if (colorIndex < ColorsCount && IDressUpScreen::Current() && !availablePalettes.empty()) {
        return &SetCustomColorPalette(*availablePalettes[engine::Random::Index(availablePalettes.size())], colorIndex);
    }
    return nullptr;
}

ColorPalette& ItemBaseSO::SetCustomColorPalette(const ColorPalette& palette, int colorIndex) {
    // The copy is made before the old palette is let go, so the stored palette itself may be
    // passed in. Pointers got earlier for this index must not be used afterwards unless something
    // else keeps that palette alive.
    return *(customColorPalettes[colorIndex] = palette.GetColorPaletteCopy(false));
}

ColorPalette* ItemBaseSO::GetDefaultColorPalette() const {
    return HasDefaultColorPalette() ? defaultColorPalettes.front().Palette.Get() : nullptr;
}

}  // namespace rozized
