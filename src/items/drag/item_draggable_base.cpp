/*
 * Hands a drag between the derived item, which changes state in EnterDraggingState and
 * ExitDraggingState, and the drag controller, which must be ready before the first and let go
 * before the second.
 */
#include "items/drag/item_draggable_base.h"

#include "items/drag/drag_controller.h"
#include "items/model/item_wiring.h"
#include "items/model/order_controller.h"

namespace rozized {

using namespace engine;

void ItemDraggableBase::Describe(Type<ItemDraggableBase>& type) {
    type.Base<ItemBase>();
    type.Field("dragController", &ItemDraggableBase::dragController).Required();
}

void ItemDraggableBase::OnWire() {
    ItemBase::OnWire();
    WireFromItem(*this, dragController);
}

void ItemDraggableBase::TakeInHand(const PointerEvent& press, Vec2 at) {
    dragController->TryToInitialize();
    GetOrderController().SetCorrectOrder(at);
    FollowPress(press);
    EnterDraggingState();
}

void ItemDraggableBase::LetGo() {
    dragController->LetGoWhereHeld();
    ExitDraggingState();
}

void ItemDraggableBase::OnPause(bool paused) {
    if (paused) Interrupt();
}

void ItemDraggableBase::OnFocus(bool focused) {
    if (!focused) Interrupt();
}

void ItemDraggableBase::Interrupt() {
    // Done before the check, so a press that has not become a drag is forgotten too.
    ResetPointerDownParams();
    if (!dragController->IsDragging()) return;
    // Raised only around this exit, so an override can tell it from LetGo.
    isInterrupted = true;
    ExitDraggingState();
    isInterrupted = false;
}

}  // namespace rozized
