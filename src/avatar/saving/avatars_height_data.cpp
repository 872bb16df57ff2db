/*
 * Answers which height a listed avatar starts with, from a list read out of the game's resources.
 * The list is described for reflection, loaded on first use and then shared, and both lookups walk
 * it by avatar id.
 */
#include "avatar/saving/avatars_height_data.h"

#include "save/store/data_manager.h"

namespace rozized {

void AvatarsHeightData::AvatarHeightData::Describe(engine::Type<AvatarHeightData>& type) {
    type.Field("alphaValue", &AvatarHeightData::alphaValue);
    type.Field("avatarID", &AvatarHeightData::avatarID);
}

void AvatarsHeightData::Describe(engine::Type<AvatarsHeightData>& type) {
    type.Field("avatarsHeightData", &AvatarsHeightData::avatarsHeightData);
}

const AvatarsHeightData& AvatarsHeightData::Shipped() {
    // A function-local static, so the resource is read once, on the first call. If the load gives
    // nothing, the list is empty and no avatar counts as listed.
    static const AvatarsHeightData shipped =
        DataManager::LoadDataFromResources<AvatarsHeightData>("avatars_height_data", DataManager::AVATARS_FOLDER)
            .value_or(AvatarsHeightData());
    return shipped;
}

bool AvatarsHeightData::HasSavedAvatarHeight(std::string_view avatarID) const {
    return std::ranges::find(avatarsHeightData, avatarID, &AvatarHeightData::avatarID) != avatarsHeightData.end();
}

float AvatarsHeightData::GetAvatarHeightValue(std::string_view avatarID) const {
    const auto found = std::ranges::find(avatarsHeightData, avatarID, &AvatarHeightData::avatarID);
    // An avatar listed with height 0 gives the same answer as one that is not listed;
    // HasSavedAvatarHeight tells them apart. If an id is listed twice, the first entry counts.
    return found == avatarsHeightData.end() ? 0 : found->alphaValue;
}

}  // namespace rozized
