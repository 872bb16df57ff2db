/*
 * Turns a press on an item into a tap, a drag or a scroll of the view, and starts the search for a
 * new place when an item is put down without a drag. A press arms the update step; holding it past
 * the threshold or moving the finger enters the dragging state, where the drag controller takes
 * over the movement. Drags and placements share one preparation that ends a running glide and
 * resets the item's look. Along the way the last resting place is kept up to date for saving.
 */
#include "items/drag/item_draggable.h"

#include "foundation/helpers/collection_extensions.h"
#include "foundation/helpers/transform_extensions.h"
#include "foundation/logging/log.h"
#include "items/colliders/item_colliders.h"
#include "items/drag/drag_controller.h"
#include "items/location/scroll_controller.h"
#include "items/model/click_handler.h"
#include "items/model/item_sprite_renderers_original.h"
#include "items/model/item_wiring.h"
#include "items/model/items_container.h"
#include "items/model/order_controller.h"
#include "items/tuning/global_params.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"

namespace rozized {

using namespace engine;

ENGINE_REGISTER(ItemDraggable);

void ItemDraggable::Describe(Type<ItemDraggable>& type) {
    type.Base<ItemDraggableBase>();
    type.Field("CustomHandPlacementOffset", &ItemDraggable::CustomHandPlacementOffset);
    type.Field("HandPlacementPivot", &ItemDraggable::handPlacementPivot);
    type.Field("visualContainer", &ItemDraggable::visualContainer);
    type.Field("boundsCollider", &ItemDraggable::boundsCollider).Required();
    type.Field("groundCollider", &ItemDraggable::groundCollider).Required();
    type.Field("clickActionsStartType", &ItemDraggable::clickActionsStartType);
    type.Field("interactionsController", &ItemDraggable::interactionsController).Required();
    type.Field("itemSpriteRenderersOriginal", &ItemDraggable::itemSpriteRenderersOriginal);
    type.Field("clickHandlers", &ItemDraggable::clickHandlers);
    type.Field("clickActions", &ItemDraggable::clickActions);
    type.Field("clickPointerEvents", &ItemDraggable::clickPointerEvents);
}

void ItemDraggable::OnWire() {
    ItemDraggableBase::OnWire();
    WireFromItem(*this, boundsCollider);
    WireFromItem(*this, groundCollider);
    WireFromItem(*this, interactionsController);
    WireFromItem(*this, itemSpriteRenderersOriginal);
    clickHandlers = FindAllInItem<ClickHandler>(*this);
    clickActions = FindAllInItem<ClickActionBase>(*this);
    clickPointerEvents = FindAllInItem<ClickPointerEvents>(*this);
}

// Under AutoInvoke, OnPointerUp runs the click actions itself, so a handler that lists some is
// reported. Otherwise an action is reported when no handler lists it.
void ItemDraggable::OnValidate(Problems& problems) {
    ItemDraggableBase::OnValidate(problems);
    if (clickActionsStartType == ClickActionsStartType::AutoInvoke) {
        for (const auto& handler : clickHandlers) {
            if (handler->ClickActions().empty()) continue;
            problems.Report(Name() + " shouldn't use 'ClickHandler', as click actions are auto started");
        }
        return;
    }
    for (const auto& action : clickActions) {
        const auto lists = [&](const auto& handler) {
            return CollectionExtensions::Contains(handler->ClickActions(), action);
        };
        if (std::ranges::none_of(clickHandlers, lists)) {
            problems.Report(Name() + " is missing 'ClickHandler' for " + action->Name());
        }
    }
}

void ItemDraggable::OnCreate() {
    // Nothing needs updating until SetPointerDownParams switches it on for a press.
    SetUpdating(false);
    for (const auto& relay : clickPointerEvents) {
        relay->OnPointerDownActions.Add(this, &ItemDraggable::OnPointerDown);
        relay->OnPointerUpActions.Add(this, &ItemDraggable::OnPointerUp);
        relay->OnDragActions.Add(this, &ItemDraggable::OnDrag);
    }
    OnItemPlaced.Add(this, &ItemDraggable::OnPlaced);
}

void ItemDraggable::OnDestroy() {
    // Stopping a placement hands this item to it, so this comes before the base class tears
    // anything down.
    StopRunningPlacement();
    ItemDraggableBase::OnDestroy();
}

void ItemDraggable::OnUpdate() {
    if (!isClicked || isDragging || DraggingDisabled()) return;
    // With a threshold of 0.2, a press at 10.0 becomes a drag in the first frame after 10.2, even
    // if the finger has not moved.
    if (Time::Now() > pointerDownTime + GlobalParams::Params().pickupThresholdDuration) EnterDraggingState();
}

void ItemDraggable::SetPointerDownParams(const PointerEvent& event) {
    isClicked = true;
    pointerDownTime = Time::Now();
    inputHandler.SetTouchId(event);
    SetUpdating(true);
}

void ItemDraggable::ResetPointerDownParams() {
    isClicked = false;
    SetUpdating(false);
}

void ItemDraggable::OnPointerDown(const PointerEvent& event) {
    SetPointerDownParams(event);
    inputHandler.GrabAtPress();
}

void ItemDraggable::OnDrag(const PointerEvent& event) {
    // Once the drag runs, the drag controller reads the finger through the input handler, and
    // these events are no longer needed.
    if (isDragging || DraggingDisabled()) return;
    Log::Message("[" + Name() + "] pointer DRAG!", Colors::lightPink, LogArea::PointerEvents);
    if (isClicked) {
        EnterDraggingState();
    } else {
        // The finger did not press this item first, so its movement belongs to the view.
        ScrollController::Instance()->StartScrolling(event);
    }
}

void ItemDraggable::OnPointerUp(const PointerEvent&) {
    ResetPointerDownParams();
    ScrollController::Instance()->StopScrolling(true);
    // Returning here keeps the end of a drag from counting as a tap, however short the drag was.
    if (isDragging) return LetGo();

    // With a threshold of 0.2, a press at 10.0 released at 10.1 is a tap and one released at 10.3
    // is not. The press time starts at minus infinity, so a release before any press fails the
    // test as well.
    const bool isTap = Time::Now() < pointerDownTime + GlobalParams::Params().pickupThresholdDuration;
    if (isTap && clickActionsStartType == ClickActionsStartType::AutoInvoke) {
        for (const auto& action : clickActions) action->HandleClick();
    }
}

void ItemDraggable::EnterDraggingState() {
    // An item that has never been placed notes where it is now, while it is still in its container
    // and has not been moved by the drag.
    if (!LastValidPosition) UpdateLastValidPosition();
    // Overrides meant for an earlier glide must not shape the one that follows this drag.
    NextPlacementSpeedOverride = 0;
    NextPlacementCurveOverride = nullptr;
    isDragging = true;
    SetCurrentStateController(dragController.Get());

    if (clickActionsStartType == ClickActionsStartType::AutoInvoke) {
        // A press that has become a drag must not go on to count as a click.
        for (const auto& action : clickActions) action->CancelClick();
    } else {
        for (const auto& handler : clickHandlers) handler->CancelClickActions();
    }

    PrepareItemForNextState();
    GetOrderController().PrepareForPickup(*this);
    // The kinds that keep an item on a line have no start of their own; only the first of these counts.
    dragController->Initialize(GetInputHandler(), GetBoundsCollider());
    dragController->StartDragging();
    interactionsController->OnDragStart();
    ScrollController::Instance()->StopScrolling(false);
    // Raised last, so that listeners find the item already out of its old state and following the
    // finger.
    OnAnyDragStarted.Raise(*this);
}

void ItemDraggable::ExitDraggingState() {
    isDragging = false;
    // Following and the pickup glide end before OnDragFinish, so that neither moves the item while
    // its drop is being handled.
    dragController->StopDragging();
    // A save in the middle of the drag puts the item back into its last container.
    if (IsInsideContainer()) GetOrderController().ResetOrder(*this);
    interactionsController->OnDragFinish();
    SetCurrentStateController(nullptr);
}

// Needed before a drag as well as before a placement. A running glide ends first, as it would
// otherwise keep moving the item. The scale is reset here, ahead of the pickup animation, which
// enlarges the item afterwards.
void ItemDraggable::PrepareItemForNextState() {
    StopRunningPlacement();
    SetActiveState(true);
    ResetScale();
    ResetRotation();
    EnableItem();
}

void ItemDraggable::StopRunningPlacement() {
    // The pointer is cleared before the call, so a nested call from within StopPlacing finds null
    // and does nothing.
    if (IRunningPlacement* placement = std::exchange(runningPlacement, nullptr)) placement->StopPlacing(*this);
}

void ItemDraggable::PrepareForPlacement() {
    Log::MessageFormat(LogArea::Item, this, "Find new position for [{0}]", Name(), Colors::lightRed);
    PrepareItemForNextState();
    // The item leaves its container here, before the search for a new place begins.
    GetOrderController().ResetOrder(*this);
}

void ItemDraggable::FindNewPlacement() {
    PrepareForPlacement();
    interactionsController->PerformPlacement(true, Position(), *boundsCollider);
}

void ItemDraggable::FindNewPlacementAtCameraCenter(Vec2 offset) {
    PrepareForPlacement();
    interactionsController->PerformPlacement(true, Vec2(Camera::Main()->Position()) + offset, *boundsCollider);
}

void ItemDraggable::FindPlacementAtTargetPos(Vec2 startPos, Vec2 targetPos) {
    PrepareForPlacement();
    TransformExtensions::SetPosition(GetEntity(), {targetPos, 0});
    // The item has just jumped to the target, and physics must take in its new position before the
    // search relies on contacts there.
    Physics::Step();
    // The item already stands at the target, so the point its glide is to start from has to be
    // kept separately.
    placeStartPos = startPos;
    interactionsController->PerformPlacement(true, targetPos, *boundsCollider);
}

void ItemDraggable::DropItemWithOffset(Vec2 dropOffset) {
    const Vec2 position = Position();
    // An item at (3, 5) dropped by (0, 2) searches at (3, 3) and glides there from (3, 5).
    FindPlacementAtTargetPos(position, position - dropOffset);
}

// Reading the start point also clears it, so a second call returns the item's current position.
Vec2 ItemDraggable::GetOriginPosition() { return std::exchange(placeStartPos, std::nullopt).value_or(Position()); }

void ItemDraggable::UpdateLastValidPosition() { LastValidPosition.emplace(GetEntity(), GetParentContainer()); }

void ItemDraggable::UpdateLastValidPositionToLanding(ItemsContainer* container, Vec2 target) {
    // What follows the finger, or was let go of only because the game stopped, is still where it was picked up.
    if (isDragging || isInterrupted) return;
    const Entity& entity = GetEntity();
    const Vec3 local(target, entity.LocalPosition().z);
    const Entity* parent = entity.Parent();
    // Both the world and the local position are stored. Under an unscaled, unrotated parent at
    // (10, 0), a local target of (2, 1) is (12, 1) in the world; without a parent the two are
    // equal.
    LastValidPosition.emplace(container, parent ? parent->TransformPoint(local) : local, local);
}

void ItemDraggable::OnPlaced() {
    ResetRotation();
    // Comes after the rotation reset, so that the upright item is what gets noted. This replaces
    // the position assumed when the glide started.
    UpdateLastValidPosition();
}

ItemDraggable& ItemDraggable::InstantiateAndStartAction(const Template& source, Vec3 spawnPos, ActionBase& action) {
    ItemDraggable& item = source.Instantiate({.position = spawnPos});
    // The action is started directly and is not entered with the interactions controller, unlike
    // in StartInteractionFromOutside.
    action.StartAction(item);
    item.LogSpawned();
    return item;
}

ItemDraggable& ItemDraggable::InstantiateAndInheritParams(const Template& source, const ItemBase& inheritFrom) {
    ItemDraggable& item = source.Instantiate({.position = inheritFrom.Position()});
    // If the other item lies in no container, the new one simply stays free at the same position.
    if (ItemsContainer* container = inheritFrom.GetParentContainer()) container->AddItem(item, item.Position());
    item.LogSpawned();
    return item;
}

ItemDraggable& ItemDraggable::InstantiateItemAtTargetPos(const Template& source, Vec2 startPos, Vec2 targetPos) {
    ItemDraggable& item = source.Instantiate();
    if (IItemRecord* record = item.GetRecord()) record->TryResetItemIDToNull();
    item.FindPlacementAtTargetPos(startPos, targetPos);
    item.LogSpawned();
    return item;
}

void ItemDraggable::LogSpawned() const {
    Log::MessageFormat(LogArea::Item, this, "SPAWNED [{0}]", Name(), Colors::lightGreen);
}

std::string ItemDraggable::GetItemsName() const {
    const auto* namer = GetActionOfType<IItemsName>();
    return namer ? namer->ItemsName() : ItemDraggableBase::GetItemsName();
}

void ItemDraggable::StartInteractionFromOutside(ActionBase& action) {
    action.StartAction(*this);
    // Entering the action with the controller is what lets StopActiveInteraction end it later.
    interactionsController->AddActiveInteraction(action, *this);
}

void ItemDraggable::StopActiveInteraction(ActionBase& action) { interactionsController->StopActiveInteraction(action); }

void ItemDraggable::SetPointerEventBlockState(bool blockEvents) {
    for (const auto& relay : clickPointerEvents) relay->SetBlockPointerEvents(blockEvents);
}

void ItemDraggable::DisableClicks() {
    ItemDraggableBase::DisableClicks();
    SetPointerEventBlockState(true);
}

void ItemDraggable::EnableClicks() {
    ItemDraggableBase::EnableClicks();
    SetPointerEventBlockState(false);
}

void ItemDraggable::DestroyItem(bool findNewChildPlacement) {
    StopRunningPlacement();
    // The item leaves its container before the base class destroys it.
    if (ItemsContainer* container = GetParentContainer()) container->RemoveItem(*this);
    ItemDraggableBase::DestroyItem(findNewChildPlacement);
    if (!findNewChildPlacement) return;
    // Each item directly inside looks for a place of its own; those nested deeper are not called
    // here.
    for (ItemBase* item : GetItemsDirectlyInside()) item->FindNewPlacement();
}

}  // namespace rozized
