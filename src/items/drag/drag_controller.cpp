/*
 * Moves a picked-up item after the finger, frame by frame, until the drag stops. A drag begins
 * with an optional glide or a grab offset, after which the update step chases the target at a
 * speed that depends on the distance. Both ways of moving go through the virtual UpdatePos, where
 * the derived kinds put the item on their own line, and then through MoveTo, which also tells the
 * scrolling where the item is.
 */
#include "items/drag/drag_controller.h"

#include "foundation/helpers/transform_extensions.h"
#include "items/colliders/item_colliders.h"
#include "items/drag/item_draggable.h"
#include "items/location/ground_height_manager.h"
#include "items/location/scroll_controller.h"
#include "items/model/item_wiring.h"
#include "items/tuning/global_params.h"
#include "platform/physics/collider.h"

namespace rozized {

using namespace engine;

ENGINE_REGISTER(DragControllerBase);
ENGINE_REGISTER(DragController);
ENGINE_REGISTER(DragControllerGroundLevel);
ENGINE_REGISTER(DragControllerScreenTop);

void DragControllerBase::Describe(Type<DragControllerBase>& type) {
    type.Field("ignoreOffset", &DragControllerBase::ignoreOffset);
    type.Field("animateScale", &DragControllerBase::animateScale);
    type.Field("allowedDragDirection", &DragControllerBase::allowedDragDirection);
}

void DragControllerBase::Initialize(InputHandler& input, BoundsCollider& bounds) {
    if (!inputHandler.IsEmpty()) return;
    inputHandler = &input;
    boundsCollider = &bounds;
}

void DragControllerBase::StartDragging() {
    // An item that has just been spawned under the finger has had no frame to start in.
    TryToInitialize();
    PickUp();
    isDragging = true;
    SetUpdating(true);
    OnDraggingStarted.Raise();
}

void DragControllerBase::StopDragging() {
    isDragging = false;
    // A glide left running would go on moving the item after it has been let go.
    pickupTween.Cancel();
    pickupScaleTween.Cancel();
    OnDraggingStopped.Raise();
}

void DragControllerBase::PickUp() {
    const GlobalParamsSO& params = GlobalParams::Params();
    pickupTween.Cancel();
    offset = {};
    if (inputHandler && params.centerAtPivotPoint) {
        // The start is fixed but the target is read anew at each step, so the glide ends at the
        // finger even if that has moved meanwhile. The offset stays zero in this case.
        const auto glide = [this, start = Vec2(Position())](float t) { UpdatePos(Lerp(start, FollowTarget(), t)); };
        pickupTween = Tween::Run(this, params.pickupAnimDuration, glide).SetEase(params.pickupTweenType);
    } else if (inputHandler) {
        // From where the finger pressed on the item, not where it is now: a quick hand is already far from there when
        // the drag begins, and the item is to stay on the point that was grabbed.
        offset = Position() - inputHandler->GrabPoint().value_or(inputHandler->GetWorldPos());
    }

    if (!animateScale) return;
    pickupScaleTween.Cancel();
    // A mirrored item has a negative x scale, and growing from there to the positive target would
    // squash it through zero. It therefore starts from the positive side.
    TransformExtensions::SetScaleX(GetEntity(), std::abs(GetEntity().LocalScale().x));
    const Vec3 enlarged(params.pickupScaleMult, params.pickupScaleMult, 1);
    pickupScaleTween = Tween::Scale(GetEntity(), enlarged, params.pickupAnimDuration).SetEase(params.pickupTweenType);
}

Vec2 DragControllerBase::GetInputPos() const { return Vec2(inputHandler->GetWorldPos()) + offset; }
Vec2 DragControllerBase::FollowTarget() const { return GetInputPos() + Vec2(0, GetHeightOffset()); }

float DragControllerBase::GetHeightOffset() const {
    if (ignoreOffset) return 0;
    const GlobalParamsSO& params = GlobalParams::Params();
    const Vec2 size = boundsCollider->GetSize(false);
    // Large items do not float at all, whichever way the offset is worked out below.
    if (size.x * size.y > params.maxAreaForOffset) return 0;
    if (!params.useDynamicHeightOffset || size.y <= 0) return params.dragHeightOffset;
    // Taller items float less. With an offset of 2 and a strength of 1, a height of 4 gives 0.5,
    // while a height of 0.5 would give 4 and is capped at 2. The check above keeps a zero height
    // out of the division.
    return Clamp(params.dragHeightOffset / (size.y * params.dynamicHeightOffsetStrength), 0, params.dragHeightOffset);
}

void DragControllerBase::OnUpdate() {
    if (!isDragging) return SetUpdating(false);
    // The glide moves the item itself until it ends; following at the same time would pull against
    // it.
    if (!inputHandler || pickupTween.IsRunning()) return;

    const GlobalParamsSO& params = GlobalParams::Params();
    const Vec3 position(Vec2(Position()), 0);
    const Vec3 target(FollowTarget(), 0);
    const float lag = InverseLerp(0, params.maxFollowDist, glm::distance(position, target));
    // The curve turns the lag into a share of the top speed. At a top speed of 20, a curve value
    // of 0.5 and a frame of 0.02 seconds, the item moves at most 0.2.
    const float step = params.maxFollowSpeed * params.followSpeedCurve.Evaluate(lag) * Time::Delta();
    UpdatePos(MoveTowards(position, target, step));
}

void DragControllerBase::UpdatePos(Vec2 target) {
    const Vec3 current = GetEntity().LocalPosition();
    if (allowedDragDirection == AllowedDragDirection::Vertical) target.x = current.x;
    if (allowedDragDirection == AllowedDragDirection::Horizontal) target.y = current.y;
    MoveTo({target, current.z});
}

void DragControllerBase::MoveTo(Vec3 localPosition) {
    // The item moves first, since UpdateScrollPos reads its position back instead of using the
    // argument.
    TransformExtensions::SetLocalPosition(GetEntity(), localPosition, TransformActionTag::OnDrag);
    UpdateScrollPos(localPosition);
}

void DragControllerBase::UpdateScrollPos(Vec2) { ScrollController::Instance()->OnItemDragging(Position()); }

void DragController::Describe(Type<DragController>& type) {
    type.Base<DragControllerBase>();
    type.Field("rb", &DragController::rb).Wire(Wiring::Self).Required();
    type.Field("itemDraggable", &DragController::itemDraggable);
}

void DragController::OnWire() { WireFromItem(*this, itemDraggable); }

void DragController::OnStart() {
    TryToInitialize();
    // A drag may have begun before this start, and its body must then stay kinematic.
    rb->SetKinematic(IsDragging());
}

void DragController::TryToInitialize() {
    if (itemDraggable) Initialize(itemDraggable->GetInputHandler(), itemDraggable->GetBoundsCollider());
}

void DragController::StartDragging() {
    rb->SetKinematic(true);
    DragControllerBase::StartDragging();
}

void DragController::StopDragging() {
    rb->SetKinematic(false);
    DragControllerBase::StopDragging();
}

void DragController::UpdateScrollPos(Vec2 targetPos) {
    // An item on its way into the open avatar bar must not pull the view to the left.
    const bool overBar = ScrollShelterTop && itemDraggable && !itemDraggable->IsAvatar() &&
                         Position().y < *ScrollShelterTop && Position().x < ScrollController::GetCameraXPos();
    if (!overBar) DragControllerBase::UpdateScrollPos(targetPos);
}

void DragControllerGroundLevel::Describe(Type<DragControllerGroundLevel>& type) {
    type.Base<DragControllerBase>();
    type.Field("groundLevelOffset", &DragControllerGroundLevel::groundLevelOffset);
}

void DragControllerGroundLevel::UpdatePos(Vec2 target) {
    // Only x is taken from the finger; the height comes from the ground below that x. As the
    // pickup glide also calls this, the item is on the line from its first step.
    MoveTo({target.x, GroundHeightManager::Instance()->GetHeightAtPos(target.x) + groundLevelOffset, 0});
}

void DragControllerScreenTop::UpdatePos(Vec2 target) {
    // With the upper bound at 5 and an item 2 high, y becomes 3.
    MoveTo({target.x, ScrollController::Instance()->MaxScreenYBound() - CurrBoundsCollider()->GetSize(false).y, 0});
}

}  // namespace rozized
