#include "stations/drawing/action_easel_placement.h"

#include "items/drag/item_draggable.h"
#include "stations/drawing/drawing_canvas_controller.h"
#include "stations/drawing/placement_easel.h"

namespace rozized {

using namespace engine;

ENGINE_REGISTER(ActionEaselPlacement);

void ActionEaselPlacement::Describe(Type<ActionEaselPlacement>& type) {
    type.Base<ActionBase>();
    type.Field("CanvasController", &ActionEaselPlacement::canvasController).Wire(Wiring::Children).Required();
}

void ActionEaselPlacement::Initialize(PlacementEasel& easel) {
    placementEasel = &easel;
    if (!IsPainted()) canvasController->Initialize();
    TryEnableCollision();
}

void ActionEaselPlacement::TryEnableCollision() { canvasController->TryEnableCollision(); }

void ActionEaselPlacement::TryDisableCollision() { canvasController->TryDisableCollision(); }

bool ActionEaselPlacement::IsPainted() const { return canvasController->IsPainted(); }

void ActionEaselPlacement::RemoveCanvas() {
    if (!placementEasel) return;
    // The canvas leaves the easel's container twice on its way down, and only one of those may bring a new one.
    placementEasel->SetIgnoreSpawning(true);
    placementEasel->RemoveCanvas(dynamic_cast<ItemDraggable&>(SelfItem()));
}

}  // namespace rozized
