#pragma once

#include "platform/engine.h"

namespace rozized {

class SavableAvatar;

// TODO(avatar): makes avatars ignore each other's colliders.
class AvatarPhysicsManager {
public:
    static void DisablePhysicsForAvatars(const std::vector<engine::Ref<SavableAvatar>>& /*avatars*/) {}
};

}  // namespace rozized
