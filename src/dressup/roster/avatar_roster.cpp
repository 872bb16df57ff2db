#include "dressup/roster/avatar_roster.h"

#include "items/saving/avatars_scene_data.h"
#include "services/storage/saved_data.h"

namespace rozized {

std::string AvatarRoster::IdOf(int number) { return fmt::format("{}{}", AvatarSceneInfo::AVATAR_ID_PREFIX, number); }

int AvatarRoster::Count() { return SavedData::GetInt(EXISTING_AVATARS_COUNT_KEY, 0); }

std::string AvatarRoster::TakeNextID() {
    const int number = Count();
    // With the new avatar's record: a count that a start finds behind its records would give its number again.
    SavedData::SetInt(EXISTING_AVATARS_COUNT_KEY, number + 1, SavedData::WithRecords);
    return IdOf(number);
}

std::string AvatarRoster::SelectedID() { return SavedData::GetString(SELECTED_AVATAR_KEY, ""); }

void AvatarRoster::Select(const std::string& avatarID) { SavedData::SetString(SELECTED_AVATAR_KEY, avatarID); }

}  // namespace rozized
