#pragma once

#include <string>

namespace rozized {

/// The avatars that the player has made: numbered in order, and one of them selected for dressing.
class AvatarRoster {
public:
    static constexpr const char* SELECTED_AVATAR_KEY = "selected_avatar_key";
    static constexpr const char* EXISTING_AVATARS_COUNT_KEY = "existing_avatars_count";

    static std::string IdOf(int number);
    static int Count();
    /// Counts a new avatar in. No id is given out twice.
    static std::string TakeNextID();
    /// Empty when none is selected.
    static std::string SelectedID();
    static void Select(const std::string& avatarID);
};

}  // namespace rozized
