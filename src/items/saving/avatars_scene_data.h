#pragma once

#include "items/saving/item_records.h"

namespace rozized {

class SavableItem;

/// Where an avatar lives.
struct AvatarSceneInfo {
    /// The scene name of an avatar that is kept in the selection bar.
    static constexpr const char* SLOTS = "slots";
    static constexpr std::string_view AVATAR_ID_PREFIX = "Avatar_";

    static void Describe(engine::Type<AvatarSceneInfo>& type);
    /// "Avatar_" and a number.
    static bool IsPlayerCreated(std::string_view avatarID);

    std::optional<SavableItemData> GetAvatarData() const;
    /// An empty `newSceneName` leaves the scene as it is. With `updateOnlyItemsInContainer`, only what the avatar
    /// holds changes in its record.
    void TrySaveAvatarData(SavableItem& item, const std::string& newSceneName, bool updateOnlyItemsInContainer,
                           bool forceSave, std::optional<engine::Vec3> customPosition = {});

    std::string avatarID;
    std::string sceneName;
};

/// Every avatar, in the order of the selection bar's pages.
struct AvatarsSceneData {
    static constexpr const char* FILE_NAME = "avatar_scene_info";

    static void Describe(engine::Type<AvatarsSceneData>& type);
    /// A damaged list is made again (Rebuild); null when there is none.
    static std::optional<AvatarsSceneData> Load();
    /// From the avatars' own records, each in the bar, since only the list knew where they were: null when there are
    /// none. Logged as a warning, and written at once, so that the next load finds it.
    static std::optional<AvatarsSceneData> Rebuild();
    void Save() const;
    /// Null when the avatar has no entry.
    AvatarSceneInfo* Find(std::string_view avatarID);

    std::vector<AvatarSceneInfo> avatarSceneInfo;
};

}  // namespace rozized
