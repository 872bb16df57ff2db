/*
 * Copies the target's position on the chosen axes in the late update, when ordinary updates have
 * already moved the target for this frame.
 */
#include "foundation/motion/transform_follower.h"
#include "platform/assets/not_placed.h"

namespace rozized {

ENGINE_REGISTER(TransformFollower);
ENGINE_NOT_PLACED(TransformFollower, "made by code: the shelves of the avatar selection");

void TransformFollower::Describe(engine::Type<TransformFollower>& type) {
    type.Field("target", &TransformFollower::target);
    type.Field("updateX", &TransformFollower::updateX);
    type.Field("updateY", &TransformFollower::updateY);
}

void TransformFollower::SetTarget(engine::Entity* newTarget, bool followX, bool followY) {
    target = newTarget;
    updateX = followX;
    updateY = followY;
}

void TransformFollower::OnLateUpdate() {
    // Both axes start switched off, so nothing moves until SetTarget or content turns one on.
    if (!target || !(updateX || updateY)) return;
    // Starting from its own position keeps z and an axis that is not followed.
    engine::Vec3 position = Position();
    if (updateX) position.x = target->Position().x;
    if (updateY) position.y = target->Position().y;
    GetEntity().SetPosition(position);
}

}  // namespace rozized
