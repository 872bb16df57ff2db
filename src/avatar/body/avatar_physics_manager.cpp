/*
 * Switches off collisions between avatars by having the physics ignore each pairing of a collider
 * of one with a collider of another.
 */
#include "avatar/body/avatar_physics_manager.h"

#include "avatar/saving/savable_avatar.h"
#include "platform/physics/physics.h"

namespace rozized {

// Starting j after i visits each pair once and never pairs an entry with itself: three avatars
// give 0-1, 0-2 and 1-2. Empty references are skipped.
void AvatarPhysicsManager::DisablePhysicsForAvatars(const std::vector<engine::Ref<SavableAvatar>>& avatars) {
    for (std::size_t i = 0; i < avatars.size(); ++i) {
        for (std::size_t j = i + 1; j < avatars.size(); ++j) {
            if (avatars[i] && avatars[j]) DisableCollisionsBetweenAvatars(*avatars[i], *avatars[j]);
        }
    }
}

void AvatarPhysicsManager::DisableCollisionsBetweenAvatars(const SavableAvatar& first, const SavableAvatar& second) {
    for (const auto& one : first.Colliders()) {
        for (const auto& other : second.Colliders()) engine::Physics::IgnorePair(*one, *other);
    }
}

}  // namespace rozized
