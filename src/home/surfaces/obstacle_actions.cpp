/*
 * Resizes a decor piece's obstacle boxes, and warns with a pulsing tint while the piece is dragged
 * over a spot it could not keep. The two actions share no state. The first remembers each box as
 * it was before any change, and both the reset and the raised height are worked out from that
 * record. The second is switched on and off by the drag's start and stop events, and in between
 * compares the piece's position with its placement's answer on every update.
 */
#include "home/surfaces/obstacle_actions.h"

#include "home/surfaces/action_color_change.h"
#include "home/surfaces/decor_piece.h"
#include "items/colliders/obstacle_colliders.h"
#include "items/drag/drag_controller.h"
#include "items/drag/item_draggable_base.h"
#include "platform/physics/collider.h"

namespace rozized {

using namespace engine;

ENGINE_REGISTER(ActionObstacleController);
ENGINE_REGISTER(ActionDragPlacementCheck);

void ActionObstacleController::Describe(Type<ActionObstacleController>& type) {
    type.Base<ActionBase>();
    type.Field("obstacleCollider", &ActionObstacleController::obstacleCollider);
    type.Field("homeItemObstacleCollider", &ActionObstacleController::homeItemObstacleCollider);
}

// Safe to call repeatedly: a box already in the map is skipped, so its record still holds the
// first values after a raise.
void ActionObstacleController::SaveInitialValues() {
    for (const auto& box : {obstacleCollider, homeItemObstacleCollider}) {
        if (!box || initialObstacleSizeMap.contains(box.Get())) continue;
        const BoxCollider& collider = box->GetBoxCollider();
        initialObstacleSizeMap[box.Get()] = {collider.Size(), collider.Offset()};
    }
}

// The record must be taken before the size changes. Half the amount goes to the offset because a
// box grows from its centre: height 1 at offset 0.5, raised by 0.4, becomes height 1.4 at offset
// 0.7, and the bottom stays at 0.
void ActionObstacleController::Raise(const Ref<ObstacleColliderBox>& box, float amount) {
    SaveInitialValues();
    if (!box) return;
    BoxCollider& collider = box->GetBoxCollider();
    collider.SetSize(collider.Size() + Vec2(0, amount));
    collider.SetOffset(collider.Offset() + Vec2(0, amount / 2));
}

// Saving first gives every box that is set an entry, so the lookup below cannot fail, even when
// nothing was ever raised.
void ActionObstacleController::ResetObstacleCollider() {
    SaveInitialValues();
    for (const auto& box : {obstacleCollider, homeItemObstacleCollider}) {
        if (!box) continue;
        const ColliderData& initial = initialObstacleSizeMap.at(box.Get());
        box->GetBoxCollider().SetSize(initial.size);
        box->GetBoxCollider().SetOffset(initial.offset);
    }
}

// Takes the raised share of the local height and applies it to the scaled height. With a first
// height of 1, a local height of 1.5 and a scaled height of 3, the result is 3 * (1 - 1 / 1.5) =
// 1. A box with no record counts as not raised, and the height check also prevents a division by
// zero.
float ActionObstacleController::RaisedHeight(const ObstacleColliderBox& box) const {
    const auto initial = initialObstacleSizeMap.find(&box);
    const float local = box.GetSize(false).y;
    if (initial == initialObstacleSizeMap.end() || local <= 0) return 0;
    return box.GetSize(true).y * (1 - initial->second.size.y / local);
}

void ActionDragPlacementCheck::Describe(Type<ActionDragPlacementCheck>& type) {
    type.Base<ActionBase>();
    type.Field("incorrectPlacementColor", &ActionDragPlacementCheck::incorrectPlacementColor);
    type.Method("IsPlacementCorrect", &ActionDragPlacementCheck::IsPlacementCorrect);
}

// Every enable, not only the first: the home's load hides decor and shows it again.
void ActionDragPlacementCheck::OnEnable() {
    // The cast is unchecked, so this action belongs only on items derived from ItemDraggableBase.
    auto& drag = static_cast<ItemDraggableBase&>(SelfItem()).GetDragController();
    drag.OnDraggingStarted.Add(this, &ActionDragPlacementCheck::PreparePlacementColorEffect);
    drag.OnDraggingStopped.Add(this, &ActionDragPlacementCheck::ResetPlacementColorEffect);
}

void ActionDragPlacementCheck::OnDisable() {
    auto& drag = static_cast<ItemDraggableBase&>(SelfItem()).GetDragController();
    drag.OnDraggingStarted.Remove(this, &ActionDragPlacementCheck::PreparePlacementColorEffect);
    drag.OnDraggingStopped.Remove(this, &ActionDragPlacementCheck::ResetPlacementColorEffect);
}

void ActionDragPlacementCheck::ResetPlacementColorEffect() {
    // Stops OnUpdate from tinting the piece again until the next drag starts.
    hasDragFinished = true;
    if (auto* colors = SelfItem().GetActionOfType<ActionColorChange>()) {
        colors->ResetAllMaterials();
        colors->StopPulseEffect();
    }
    // So that a drag that begins on a bad spot warns at once.
    isPlacementCorrect = true;
}

// Acts only when the verdict changes, so the pulse is not restarted on every update. Without an
// ActionColorChange the verdict is never updated and stays true.
void ActionDragPlacementCheck::OnUpdate() {
    const auto* piece = dynamic_cast<const IDecorPiece*>(&SelfItem());
    if (!piece || !SelfItem().IsDragging() || hasDragFinished) return;
    auto* colors = SelfItem().GetActionOfType<ActionColorChange>();
    if (!colors) return;
    const Vec2 available = piece->FindAvailablePlacementPos();
    // Compares squared distance, so the tolerance is 0.00001 units: rounding passes as the same
    // spot, while a shift of 0.001 gives 0.000001 and counts as a bad one.
    const bool valid = glm::dot(available - Vec2(Position()), available - Vec2(Position())) < 1e-10f;
    if (valid && !isPlacementCorrect) {
        colors->StopPulseEffect();
        colors->ResetAllMaterialsColors();
        isPlacementCorrect = true;
    } else if (!valid && isPlacementCorrect) {
        isPlacementCorrect = false;
        colors->UpdateEffectMaterialsColorDictionary();
        colors->SwitchToEffectMaterials();
        colors->ChangeAllMaterialsColorTo(incorrectPlacementColor);
        colors->StartPulseEffect();
    }
}

}  // namespace rozized
