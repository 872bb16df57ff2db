#pragma once

#include "actions/drag/drag_action_base.h"
#include "avatar/hands/held_items.h"
#include "save/components/savable_component.h"

namespace engine {
class BoxCollider;
}

namespace rozized {

class PlacementStackable;

struct BoundsData {
    static void Describe(engine::Type<BoundsData>& type);

    /// Of a look's object.
    std::string name;
    engine::Vec2 size{0}, offset{0};
};

struct FoldedData {
    static void Describe(engine::Type<FoldedData>& type) { type.Field("isFolded", &FoldedData::isFolded); }

    bool isFolded = false;
};

/// A garment that hangs open while it is carried, hooked or held, and lies folded otherwise.
class DragActionUnfold : public DragActionBase, public SavesState<FoldedData>, public IUnfoldsWhenHeld {
public:
    static void Describe(engine::Type<DragActionUnfold>& type);

    void OnDraggingStarted() override;
    void OnDraggingStopped() override { SetFolded(true); }
    void OnGetHooked() override { SetFolded(false); }

private:
    void OnWire() override;
    void OnCreate() override;
    FoldedData CaptureState() override { return {foldedVisual->IsActiveSelf()}; }
    void RestoreState(const FoldedData& state) override { SetFolded(state.isFolded); }
    void SetupBounds(const engine::Entity& visual);
    void SetFolded(bool folded);

    engine::Ref<engine::Entity> hangingVisual, foldedVisual;
    /// What content leaves out is measured from the look's sprite.
    std::vector<BoundsData> boundsData;
    std::vector<engine::Ref<engine::BoxCollider>> colliders;
    engine::Ref<PlacementStackable> placementStackable;
};

}  // namespace rozized
