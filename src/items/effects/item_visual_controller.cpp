/*
 * Runs moves and turns as separate tweens, so neither kind interrupts the other; every move also
 * heads for a local z of 0.
 */
#include "items/effects/item_visual_controller.h"

namespace rozized {

ENGINE_REGISTER(ItemVisualController);

void ItemVisualController::SetLocalPosition(engine::Vec2 position, float duration) {
    move.Cancel();
    move = engine::Tween::MoveLocal(GetEntity(), {position, 0}, duration);
}

void ItemVisualController::SetLocalRotation(engine::Vec3 angles, float duration) {
    turn.Cancel();
    turn = engine::Tween::RotateLocal(GetEntity(), angles, duration);
}

}  // namespace rozized
