/*
 * Keeps an avatar's facing and turns a list of target objects to match it. Quick sideways drags,
 * restored state and the move into the selection bar all end in ChangeOrientation, which mirrors
 * positions and rotations on a real change and then sets the signs of the scales.
 */
#include "avatar/body/flip_on_drag_controller.h"

#include "avatar/body/avatar_placeholder.h"
#include "avatar/body/avatar_state_controller.h"
#include "foundation/helpers/transform_extensions.h"
#include "items/model/click_pointer_events.h"

namespace rozized {

ENGINE_REGISTER(AvatarPlaceholder);
ENGINE_REGISTER(FlipOnDragController);
ENGINE_REGISTER(FlipOnDragHelper);

void FlipTarget::Describe(engine::Type<FlipTarget>& type) {
    type.Field("TargetT", &FlipTarget::TargetT).Required();
    type.Field("IgnoreScale", &FlipTarget::IgnoreScale);
    type.Field("IgnoreLocalPosition", &FlipTarget::IgnoreLocalPosition);
    type.Field("UseRotation", &FlipTarget::UseRotation);
    type.Field("DefaultOrientation", &FlipTarget::DefaultOrientation);
    type.Shorthand("TargetT");
}

void FlipOnDragHelper::Describe(engine::Type<FlipOnDragHelper>& type) {
    type.Field("flipOnDragController", &FlipOnDragHelper::flipOnDragController)
        .Wire(engine::Wiring::Parents)
        .Required();
}

void FlipOnDragController::Describe(engine::Type<FlipOnDragController>& type) {
    type.Field("orientation", &FlipOnDragController::orientation);
    type.Method("IsFlipped", &FlipOnDragController::IsFlipped);
    type.Field("flipTargets", &FlipOnDragController::flipTargets);
    type.Field("pointerEvents", &FlipOnDragController::pointerEvents);
    type.Field("savableAvatar", &FlipOnDragController::savableAvatar).Wire(engine::Wiring::Parents);
}

void FlipOnDragController::OnCreate() {
    for (const auto& source : pointerEvents) source->OnDragActions.Add(this, &FlipOnDragController::OnDragActions);
    // The avatar is optional; without one the facing follows drags and direct calls only.
    if (!savableAvatar) return;
    savableAvatar->GetAvatarStateController().OnStateChanged.Add(this, [this](AvatarState state) {
        if (state == AvatarState::AvatarSelection) ChangeOrientation(Orientation::Default);
    });
}

void FlipOnDragController::OnDrag(const engine::PointerEvent& event) {
    if (listensToDrags) OnDragActions(event);
}

void FlipOnDragController::OnDragActions(const engine::PointerEvent& event) {
    // A step of exactly 16 does not turn the avatar. A step of 20 faces it right, and one of -20
    // flips it.
    if (std::abs(event.delta.x) > X_DISTANCE_TO_FLIP) SetToDefaultOrientation(event.delta.x > 0);
}

void FlipOnDragController::ChangeOrientation(Orientation wanted) {
    // Negating a position and adding 180 degrees undo themselves when repeated, so they run only
    // when the facing differs from the wanted one. Listeners of OnFlip already read the new
    // facing, but the targets have not been turned yet.
    if (std::exchange(orientation, wanted) != wanted) {
        OnFlip.Raise(IsFlipped());
        for (const FlipTarget& target : flipTargets) {
            engine::Entity& object = *target.TargetT;
            if (!target.IgnoreLocalPosition) TransformExtensions::SetLocalPositionX(object, -object.LocalPosition().x);
            if (target.UseRotation)
                TransformExtensions::SetLocalEulerAnglesY(object, object.LocalEulerAngles().y + 180);
        }
    }
    TryFixDirection();
}

// Works from the absolute size, so repeating it changes nothing. A target whose DefaultOrientation
// is Flipped gets -0.85 from a scale of 0.85 while the avatar faces the default way.
void FlipOnDragController::TryFixDirection() {
    for (const FlipTarget& target : flipTargets) {
        if (target.IgnoreScale) continue;
        const float size = std::abs(target.TargetT->LocalScale().x);
        TransformExtensions::SetScaleX(*target.TargetT, orientation == target.DefaultOrientation ? size : -size);
    }
}

}  // namespace rozized
