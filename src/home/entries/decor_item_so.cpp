/*
 * Binds the decor catalogue's content to its types by field name and answers the lookups made on
 * it. DecorCategoriesSO holds groups, each group holds entries, and FindEntry walks them in order,
 * asking each entry through IsFor whether it fits an id. Lookups that find nothing return null, so
 * callers have to check. Most faults in the content are left to the Required marks, with
 * OnValidate adding a rule that depends on the category.
 */
#include "home/entries/decor_item_so.h"

#include "platform/render/material.h"
#include "platform/render/sprite.h"

namespace rozized {

using namespace engine;

ENGINE_REGISTER(DecorItemSO);
ENGINE_REGISTER(DecorCategoriesSO);
ENGINE_REGISTER(RoomSurfaceProperties);

void RoomSurfaceProperties::Describe(engine::Type<RoomSurfaceProperties>& type) {
    type.Field("ColorPalette", &RoomSurfaceProperties::ColorPalette).Required();
    type.Field("CustomThumbnailName", &RoomSurfaceProperties::CustomThumbnailName);
    type.Field("Type", &RoomSurfaceProperties::Type).Required();
    type.Field("TexturePatternType", &RoomSurfaceProperties::TexturePatternType).Required();
    type.Field("DecorateAudio", &RoomSurfaceProperties::DecorateAudio);
}

void DecorIconData::Describe(Type<DecorIconData>& type) {
    type.Field("IconAnchoredPosition", &DecorIconData::IconAnchoredPosition);
    type.Field("IconSizeDelta", &DecorIconData::IconSizeDelta);
    type.Field("RotationY", &DecorIconData::RotationY);
    type.Field("RotationZ", &DecorIconData::RotationZ);
    type.Field("IconChildIndex", &DecorIconData::IconChildIndex);
    type.Field("IconScale", &DecorIconData::IconScale);
    type.Field("IconMaterial", &DecorIconData::IconMaterial);
}

void DecorAttachmentData::Describe(Type<DecorAttachmentData>& type) {
    type.Field("IsHighlight", &DecorAttachmentData::IsHighlight);
    type.Field("IsIconPart", &DecorAttachmentData::IsIconPart);
    type.Field("sprite", &DecorAttachmentData::sprite).Required();
    type.Field("IconData", &DecorAttachmentData::IconData);
    type.Field("IsSVGFormat", &DecorAttachmentData::IsSVGFormat);
    type.Field("PartType", &DecorAttachmentData::PartType);
}

void DecorItemSO::Describe(Type<DecorItemSO>& type) {
    type.Field("AttachmentsData", &DecorItemSO::AttachmentsData).Required();
    type.Field("PrefabName", &DecorItemSO::PrefabName).Required();
    type.Field("SurfaceProperties", &DecorItemSO::SurfaceProperties);
    type.Field("Categories", &DecorItemSO::Categories).Required();
    type.Field("Category", &DecorItemSO::Category).Required();
    // The content calls this field RoomType although the member is Room; the string is what ties
    // them together.
    type.Field("RoomType", &DecorItemSO::Room);
    type.Field("IsDraggable", &DecorItemSO::IsDraggable);
    type.Field("colorPalettes", &DecorItemSO::colorPalettes);
    type.Field("IconParentScale", &DecorItemSO::IconParentScale);
    type.Field("IncludeInCustomization", &DecorItemSO::IncludeInCustomization);
    type.Field("IconAnchoredPosition", &DecorItemSO::IconAnchoredPosition);
}

// SurfaceProperties can't simply be Required, because furniture has none. Only wallpapers,
// flooring and paint must bring it.
void DecorItemSO::OnValidate(Problems& problems) {
    if (IsWallsOrFloorsItem() && !SurfaceProperties) problems.Report(PrefabName + " covers walls or floors, but how?");
}

DecorColorPalette* DecorItemSO::GetColorPalette(int index) const {
    // std::ssize is signed, so the index is compared without turning unsigned. With three
    // palettes, 0 to 2 are valid, and -1 and 3 give null.
    if (index < 0 || index >= std::ssize(colorPalettes)) return nullptr;
    return colorPalettes[index];
}

// Looks at the category given for each room, whichever room that is, and not at the entry's own
// Category.
bool DecorItemSO::IsListedAs(DecorCategory category) const {
    return std::ranges::any_of(Categories, [&](const auto& entry) { return entry.second == category; });
}

// An empty id is refused first, since empty text is contained in every name and would fit any
// entry. A part of the name is enough, so one id may fit several entries.
bool DecorItemSO::IsFor(const std::string& id) const { return !id.empty() && Contains(PrefabName, id); }

void DecorCategorySO::Describe(Type<DecorCategorySO>& type) {
    type.Field("Category", &DecorCategorySO::Category);
    type.Field("DecorItems", &DecorCategorySO::DecorItems);
}

void DecorCategoriesSO::Describe(Type<DecorCategoriesSO>& type) {
    type.Field("Categories", &DecorCategoriesSO::Categories).Required();
}

// The result points into the Categories vector, so it must not be kept across a change to that
// vector.
const DecorCategorySO* DecorCategoriesSO::GetCategory(DecorCategory category) const {
    const auto found = std::ranges::find(Categories, category, &DecorCategorySO::Category);
    return found == Categories.end() ? nullptr : &*found;
}

// When several entries fit, the order of the groups and then of their entries decides. Empty
// references are skipped.
DecorItemSO* DecorCategoriesSO::FindEntry(const std::string& id) const {
    for (const DecorCategorySO& group : Categories) {
        for (const auto& entry : group.DecorItems) {
            if (entry && entry->IsFor(id)) return entry;
        }
    }
    return nullptr;
}

}  // namespace rozized
