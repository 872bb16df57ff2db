/*
 * Keeps the list that tells in which scene each avatar lives, beside one record for each avatar in
 * the same folder. The two are written apart: TrySaveAvatarData writes the record but changes the
 * scene name only in memory, so its caller has to save the list as well. When a stored list cannot
 * be read, Load makes it again from the records, which know nothing of scenes, so every avatar in
 * it is then placed in the bar.
 */
#include "items/saving/avatars_scene_data.h"

#include "foundation/helpers/collection_extensions.h"
#include "items/saving/savable_item.h"
#include "save/store/data_manager.h"

namespace rozized {

void AvatarSceneInfo::Describe(engine::Type<AvatarSceneInfo>& type) {
    type.Field("avatarID", &AvatarSceneInfo::avatarID);
    type.Field("sceneName", &AvatarSceneInfo::sceneName);
}

bool AvatarSceneInfo::IsPlayerCreated(std::string_view avatarID) {
    // The size test refuses the bare prefix, in which the search for a non-digit would find
    // nothing: "Avatar_12" passes, "Avatar_" and "Avatar_1b" do not.
    return avatarID.starts_with(AVATAR_ID_PREFIX) && avatarID.size() > AVATAR_ID_PREFIX.size() &&
           avatarID.find_first_not_of("0123456789", AVATAR_ID_PREFIX.size()) == avatarID.npos;
}

std::optional<SavableItemData> AvatarSceneInfo::GetAvatarData() const {
    return DataManager::LoadData<SavableItemData>(avatarID, DataManager::AVATARS_FOLDER);
}

void AvatarSceneInfo::TrySaveAvatarData(SavableItem& item, const std::string& newSceneName,
                                        bool updateOnlyItemsInContainer, bool forceSave,
                                        std::optional<engine::Vec3> customPosition) {
    // This comes before the early return, because an avatar can change its scene without any
    // change in its record.
    if (!newSceneName.empty()) sceneName = newSceneName;
    if (!forceSave && !item.HasUnsavedChanges()) return;

    SavableItemData record = item.GetDataToWrite();
    if (updateOnlyItemsInContainer) {
        std::optional<SavableItemData> stored = GetAvatarData();
        // With no stored record there is nothing to merge the contents into, so nothing is
        // written.
        if (!stored) return;
        stored->containersData = std::move(record.containersData);
        record = std::move(*stored);
    }
    // Applied last, so that it also replaces the position of a stored record.
    if (customPosition) record.position = *customPosition;
    DataManager::SaveData(avatarID, record, DataManager::AVATARS_FOLDER);
}

void AvatarsSceneData::Describe(engine::Type<AvatarsSceneData>& type) {
    type.Field("avatarSceneInfo", &AvatarsSceneData::avatarSceneInfo);
}

std::optional<AvatarsSceneData> AvatarsSceneData::Load() {
    // Without a list, avatars may still have records: those that a location's defaults put on its furniture.
    const bool listed = DataManager::HasData<AvatarsSceneData>(FILE_NAME, DataManager::AVATARS_FOLDER);
    std::optional<AvatarsSceneData> list =
        DataManager::LoadData<AvatarsSceneData>(FILE_NAME, DataManager::AVATARS_FOLDER);
    // Only a list that exists but loads as null is made again; a missing one stays null.
    return list || !listed ? list : Rebuild();
}

std::optional<AvatarsSceneData> AvatarsSceneData::Rebuild() {
    AvatarsSceneData rebuilt;
    for (const SavableItemData& record : DataManager::LoadAllData<SavableItemData>(DataManager::AVATARS_FOLDER)) {
        if (record.IsAvatar() && !record.id.empty())
            rebuilt.avatarSceneInfo.push_back({record.id, AvatarSceneInfo::SLOTS});
    }
    // The player's own first, in the order they were made, as the bar's pages have them.
    const auto order = [](const AvatarSceneInfo& entry) {
        // False sorts before true, which puts the player's own first. "Avatar_9" has 8 characters
        // and "Avatar_10" has 9, so 9 comes before 10, where plain text order would turn them
        // round. The others get length 0 and sort by id alone.
        const bool own = AvatarSceneInfo::IsPlayerCreated(entry.avatarID);
        // Their numbers have no leading zeros, so the shorter is the smaller.
        return std::tuple(!own, own ? entry.avatarID.size() : 0, entry.avatarID);
    };
    if (rebuilt.avatarSceneInfo.empty()) return std::nullopt;
    std::ranges::sort(rebuilt.avatarSceneInfo, {}, order);
    engine::LogWarning(
        fmt::format("The list of the avatars is damaged, and is made again from the records "
                    "of the {} avatars, which wait in the bar",
                    rebuilt.avatarSceneInfo.size()));
    try {
        rebuilt.Save();
    } catch (const engine::files::Error& error) {
        // The location's next save writes it.
        engine::LogWarning(fmt::format("The list of the avatars cannot be written again yet: {}", error.what()));
    }
    return rebuilt;
}

void AvatarsSceneData::Save() const { DataManager::SaveData(FILE_NAME, *this, DataManager::AVATARS_FOLDER); }

AvatarSceneInfo* AvatarsSceneData::Find(std::string_view avatarID) {
    // The pointer leads into the vector, so adding or removing entries can invalidate it.
    return CollectionExtensions::TryGetElement(
        avatarSceneInfo, [&](const AvatarSceneInfo& entry) { return entry.avatarID == avatarID; });
}

}  // namespace rozized
