/*
 * Describes the fields of the three kinds of record, each of which takes in those of the one
 * before it, and picks the folder of an item's file. It also rounds positions, each coordinate by
 * itself.
 */
#include "items/saving/item_records.h"

#include "items/saving/savable_static_item.h"
#include "save/store/data_manager.h"

namespace rozized {
namespace {

/// Ties go to the even neighbour.
float RoundCoordinate(float value) {
    const float scaled = value * SavableItemData::ROUNDING_SIZE;
    // Ties are handled apart: a scaled 2.5 becomes 2 and 3.5 becomes 4. Other values move half a
    // unit away from zero and are cut off, so -2.7 goes through -3.2 to -3.
    const bool tie = std::abs(scaled - std::trunc(scaled)) == 0.5f;
    const float whole = tie ? std::nearbyint(scaled) : std::trunc(scaled + std::copysign(0.5f, scaled));
    return whole / SavableItemData::ROUNDING_SIZE;
}

}  // namespace

void SavableStaticItemData::Describe(engine::Type<SavableStaticItemData>& type) {
    type.Field("id", &SavableStaticItemData::id);
    type.Field("componentsData", &SavableStaticItemData::componentsData);
}

void SavableStaticItemData::ResetID(std::string_view objectName) {
    id = SavableStaticItem::GetRandomItemID(objectName);
}

void SavableStaticContainerData::Describe(engine::Type<SavableStaticContainerData>& type) {
    type.Base<SavableStaticItemData>();
    type.Field("containersData", &SavableStaticContainerData::containersData);
}

void SavableItemData::Describe(engine::Type<SavableItemData>& type) {
    type.Base<SavableStaticContainerData>();
    type.Field("prefabName", &SavableItemData::prefabName);
    type.Field("position", &SavableItemData::position);
    type.Field("isInsideOtherObject", &SavableItemData::isInsideOtherObject);
}

void SavableItemData::SetRoundedPosition(engine::Vec3 exact) {
    position = {RoundCoordinate(exact.x), RoundCoordinate(exact.y), RoundCoordinate(exact.z)};
}

const char* SavableItemData::Folder() const {
    // The choice rests on `prefabName`, which must therefore be set before the record is saved.
    return IsAvatar() ? DataManager::AVATARS_FOLDER : DataManager::DRAGGABLE_ITEMS;
}

void SavableItemData::Save() const { DataManager::SaveData(id, *this, Folder()); }

}  // namespace rozized
