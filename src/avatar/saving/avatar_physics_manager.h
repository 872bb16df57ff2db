#pragma once

#include "platform/engine.h"

namespace rozized {

class SavableAvatar;

/// Keeps avatars from noticing each other's colliders.
class AvatarPhysicsManager {
public:
    static void DisableCollisionsBetweenAvatars(const SavableAvatar& first, const SavableAvatar& second);
};

}  // namespace rozized
