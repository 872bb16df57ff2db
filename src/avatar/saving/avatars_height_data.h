#pragma once

#include "platform/reflect/type.h"

namespace rozized {

/// The heights that the preset avatars start with.
struct AvatarsHeightData {
    struct AvatarHeightData {
        static void Describe(engine::Type<AvatarHeightData>& type);

        float alphaValue = 0;
        std::string avatarID;
    };

    static void Describe(engine::Type<AvatarsHeightData>& type);
    /// The list that comes with the game.
    static const AvatarsHeightData& Shipped();

    bool HasSavedAvatarHeight(std::string_view avatarID) const;
    /// 0 for an avatar that is not listed.
    float GetAvatarHeightValue(std::string_view avatarID) const;

    std::vector<AvatarHeightData> avatarsHeightData;
};

}  // namespace rozized
