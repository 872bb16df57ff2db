/*
 * Hands every pairing of a collider from one avatar with one from the other to the physics engine
 * to ignore: 3 and 4 colliders make 12 calls.
 */
#include "avatar/saving/avatar_physics_manager.h"

#include "avatar/saving/savable_avatar.h"
#include "platform/physics/physics.h"

namespace rozized {

void AvatarPhysicsManager::DisableCollisionsBetweenAvatars(const SavableAvatar& first, const SavableAvatar& second) {
    for (const auto& one : first.Colliders()) {
        for (const auto& other : second.Colliders()) engine::Physics::IgnorePair(*one, *other);
    }
}

}  // namespace rozized
