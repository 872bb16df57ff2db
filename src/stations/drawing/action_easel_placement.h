#pragma once

#include "items/model/action_base.h"

namespace rozized {

class DrawingCanvasController;
class PlacementEasel;

/// Binds a drawing canvas to the easel that it stands on.
class ActionEaselPlacement : public PassiveAction {
public:
    static void Describe(engine::Type<ActionEaselPlacement>& type);

    /// A canvas that is still blank is made ready for a new painting.
    void Initialize(PlacementEasel& easel);
    void TryEnableCollision();
    void TryDisableCollision();
    /// Drops the canvas below its easel, which puts up a blank one.
    void RemoveCanvas();
    bool IsPainted() const;
    DrawingCanvasController& CanvasController() const { return *canvasController; }

private:
    engine::Ref<DrawingCanvasController> canvasController;
    engine::Ref<PlacementEasel> placementEasel;
};

}  // namespace rozized
