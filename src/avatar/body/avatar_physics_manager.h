#pragma once

#include "platform/engine.h"

namespace rozized {

class SavableAvatar;

/// Keeps avatars from noticing each other's colliders.
class AvatarPhysicsManager {
public:
    static void DisablePhysicsForAvatars(const std::vector<engine::Ref<SavableAvatar>>& avatars);
    static void DisableCollisionsBetweenAvatars(const SavableAvatar& first, const SavableAvatar& second);
};

}  // namespace rozized
