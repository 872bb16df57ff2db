/*
 * Connects a derived action to its drag controller's start and stop events on creation, so a
 * subclass that overrides OnCreate must call this one or its handlers are never subscribed.
 */
#include "actions/drag/drag_action_base.h"

#include "items/drag/drag_controller.h"

namespace rozized {

void DragActionBase::Describe(engine::Type<DragActionBase>& type) {
    type.Base<ActionBase>();
    type.Field("dragController", &DragActionBase::dragController).Wire(engine::Wiring::Parents).Required();
}

void DragActionBase::OnCreate() {
    ActionBase::OnCreate();
    dragController->OnDraggingStarted.Add(this, &DragActionBase::OnDraggingStarted);
    dragController->OnDraggingStopped.Add(this, &DragActionBase::OnDraggingStopped);
}

}  // namespace rozized
