/*
 * Switches an item between two poses, each a position and rotation of the picture with a box to
 * match. Creation, the start of a drag, a hand placement and a restored save all go through
 * SetRotation, which records the pose, fits the boxes, moves the picture and then raises
 * OnItemRotated. A second component listens to that event and fits one more box from a table of
 * poses.
 */
#include "items/rotation/action_fully_rotate.h"

#include "items/colliders/item_colliders.h"
#include "items/drag/drag_controller.h"
#include "items/effects/item_visual_controller.h"
#include "items/model/item_base.h"

namespace rozized {

using namespace engine;

ENGINE_REGISTER(ActionFullyRotate);

void RotationParams::Describe(Type<RotationParams>& type) {
    type.Field("LocalPos", &RotationParams::LocalPos);
    type.Field("LocalRot", &RotationParams::LocalRot);
    type.Field("BoundsSize", &RotationParams::BoundsSize).Required();
    type.Field("BoundsOffset", &RotationParams::BoundsOffset);
}

void ActionFullyRotate::Describe(Type<ActionFullyRotate>& type) {
    using Self = ActionFullyRotate;
    type.Base<ActionBase>();
    type.Field("activeRotation", &Self::activeRotation);
    type.Field("preferredHandRotation", &Self::preferredHandRotation);
    type.Field("visualController", &Self::visualController).Wire(Wiring::Nearby).Required();
    type.Field("dragController", &Self::dragController).Wire(Wiring::Parents).Required();
    type.Field("bounds", &Self::bounds).Wire(Wiring::Nearby).Required();
    type.Field("overlapCollider", &Self::overlapCollider);
    type.Field("horizontalRotation", &Self::horizontalRotation).Required();
    type.Field("verticalRotation", &Self::verticalRotation).Required();
}

void ActionFullyRotate::OnCreate() {
    ActionBase::OnCreate();
    // The handler is virtual and is called through a member pointer, so the override of a subclass
    // runs where there is one.
    dragController->OnDraggingStarted.Add(this, &ActionFullyRotate::OnDragStarted);
    // The configured pose is applied at once, so that boxes and picture agree before anything
    // moves the item.
    SetRotation(activeRotation, false);
}

void ActionFullyRotate::SetRotation(ItemRotation rotation, bool animated) {
    if (!selfItem) return LogError("Self item is null!", this);
    // The refusal comes before any change and raises no event. A lying item that carries something
    // and is lifted is asked to stand, returns here and stays Horizontal in full: pose, boxes and
    // picture.
    if (rotation == ItemRotation::Vertical && selfItem->HasItemsInsideContainer()) return;

    activeRotation = rotation;
    const RotationParams& pose = GetRotationParams(rotation);
    // The boxes take their final size at once even when the picture is animated, so for
    // ROTATION_DURATION, 0.3, they are ahead of what is seen.
    bounds->SetBox(pose.BoundsSize, pose.BoundsOffset);
    // This collider is optional; when present it has the same box as the bounds.
    if (overlapCollider) overlapCollider->SetBox(pose.BoundsSize, pose.BoundsOffset);
    if (animated) {
        visualController->SetLocalPosition(pose.LocalPos, ROTATION_DURATION);
        visualController->SetLocalRotation(pose.LocalRot, ROTATION_DURATION);
    } else {
        visualController->GetEntity().SetLocalPosition(pose.LocalPos);
        visualController->GetEntity().SetLocalEulerAngles(pose.LocalRot);
    }
    // Raised on every call that gets this far, also when the pose is the same as before, and at
    // the start of an animation rather than its end. Listeners can already read the new pose from
    // ActiveRotation.
    OnItemRotated.Raise(rotation);
}

// One row of the table: the box that the additional collider takes in one pose.
struct AdditionalBoundsInfo {
    static void Describe(Type<AdditionalBoundsInfo>& type) {
        type.Field("ItemRotation", &AdditionalBoundsInfo::rotation);
        type.Field("BoundsSize", &AdditionalBoundsInfo::BoundsSize);
        type.Field("BoundsOffset", &AdditionalBoundsInfo::BoundsOffset);
    }

    ItemRotation rotation{};
    Vec2 BoundsSize{0}, BoundsOffset{0};
};

/// Keeps a second box of the item in step with its pose.
class ActionFullyRotateAdditionalBounds : public Component {
public:
    static void Describe(Type<ActionFullyRotateAdditionalBounds>& type) {
        using Self = ActionFullyRotateAdditionalBounds;
        type.Field("additionalBounds", &Self::additionalBounds).Required();
        type.Field("additionalBoundInfo", &Self::additionalBoundInfo);
        type.Field("actionFullyRotate", &Self::actionFullyRotate).Wire(Wiring::Nearby).Required();
    }

private:
    void OnCreate() override {
        actionFullyRotate->OnItemRotated.Add(this, &ActionFullyRotateAdditionalBounds::OnItemRotated);
        // The other component may have set its first pose before this one subscribed, so the
        // current pose is fetched once by hand.
        OnItemRotated(actionFullyRotate->ActiveRotation());
    }

    void OnItemRotated(ItemRotation rotation) {
        if (additionalBoundInfo.empty()) return LogError("No additional bounds", this);
        // The first row with the pose wins; with rows for Horizontal, Vertical and Vertical, the
        // third is not reached.
        const auto info = std::ranges::find(additionalBoundInfo, rotation, &AdditionalBoundsInfo::rotation);
        if (info == additionalBoundInfo.end()) {
            // As with an empty table, the error leaves the box at its last size.
            return LogError("Could not find additional bounds with rotation " + EnumName(rotation), this);
        }
        additionalBounds->SetBox(info->BoundsSize, info->BoundsOffset);
    }

    Ref<BoxColliderBase> additionalBounds;
    std::vector<AdditionalBoundsInfo> additionalBoundInfo;
    Ref<ActionFullyRotate> actionFullyRotate;
};

ENGINE_REGISTER(ActionFullyRotateAdditionalBounds);

}  // namespace rozized
