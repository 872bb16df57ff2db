#pragma once

#include "items/model/action_base.h"
#include "items/model/item_types.h"
#include "save/components/savable_component.h"

namespace rozized {

class BoundsCollider;
class DragControllerBase;
class ItemVisualController;
class OverlapCollider;

/// A pose: where the picture is, and the touch box that goes with it.
struct RotationParams {
    static void Describe(engine::Type<RotationParams>& type);

    engine::Vec3 LocalPos{0}, LocalRot{0};
    engine::Vec2 BoundsSize{0}, BoundsOffset{0};
};

struct RotationData {
    static void Describe(engine::Type<RotationData>& type) { type.Field("itemRotation", &RotationData::itemRotation); }

    ItemRotation itemRotation = ItemRotation::Horizontal;
};

/// Gives an item a lying and a standing pose. It stands up when it is lifted, and then as its placement asks.
class ActionFullyRotate : public PassiveAction, public IItemPoses, public SavesState<RotationData> {
public:
    static constexpr float ROTATION_DURATION = 0.3f;

    static void Describe(engine::Type<ActionFullyRotate>& type);

    ItemRotation ActiveRotation() const { return activeRotation; }
    /// An item that carries others does not stand up.
    void SetRotation(ItemRotation rotation, bool animated);
    void ApplyActiveRotation() override { SetRotation(activeRotation, true); }
    void OnHandPlacementAction() { SetRotation(preferredHandRotation, true); }
    const RotationParams& GetRotationParams(ItemRotation rotation) const {
        return rotation == ItemRotation::Vertical ? verticalRotation : horizontalRotation;
    }
    engine::Vec2 GetBoundsForRotation(ItemRotation rotation) const override {
        return GetRotationParams(rotation).BoundsSize;
    }

    engine::Event<ItemRotation> OnItemRotated;

protected:
    void OnCreate() override;
    virtual void OnDragStarted() { SetRotation(ItemRotation::Vertical, true); }

private:
    RotationData CaptureState() override { return {activeRotation}; }
    void RestoreState(const RotationData& state) override { SetRotation(state.itemRotation, false); }

    ItemRotation activeRotation = ItemRotation::Horizontal;
    ItemRotation preferredHandRotation = ItemRotation::Horizontal;
    engine::Ref<ItemVisualController> visualController;
    engine::Ref<DragControllerBase> dragController;
    engine::Ref<BoundsCollider> bounds;
    engine::Ref<OverlapCollider> overlapCollider;
    RotationParams horizontalRotation, verticalRotation;
};

}  // namespace rozized
