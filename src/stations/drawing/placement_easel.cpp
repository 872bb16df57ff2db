/*
 * Keeps one canvas on an easel by reacting to the container's placed and removed events. A removal
 * spawns a blank canvas unless one of two flags absorbs it: ignoreSpawning is used up first, then
 * replacing. Code that takes a canvas off without wanting a blank one must therefore set the flags
 * before the removal.
 */
#include "stations/drawing/placement_easel.h"

#include "items/drag/item_draggable.h"
#include "items/model/items_container.h"
#include "items/saving/savable_item.h"
#include "platform/physics/collider.h"
#include "stations/drawing/action_easel_placement.h"

namespace rozized {

using namespace engine;

ENGINE_REGISTER(PlacementEasel);

void PlacementEasel::Describe(Type<PlacementEasel>& type) {
    type.Base<PlacementHook>();
    type.Field("canvasObject", &PlacementEasel::canvasObject).Required();
    type.Field("overlapCollider", &PlacementEasel::overlapCollider).Wire(Wiring::Self).Required();
    type.Field("canvasSpawnPoint", &PlacementEasel::canvasSpawnPoint).Required();
}

void PlacementEasel::OnCreate() {
    PlacementHook::OnCreate();
    objectContainer->OnItemRemoved.Add(this, &PlacementEasel::OnCanvasRemoved);
    objectContainer->OnItemPlaced.Add(this, &PlacementEasel::OnCanvasPlaced);
}

bool PlacementEasel::CanInteractWith(ItemBase& item) { return item.HasActionOfType<ActionEaselPlacement>(); }

void PlacementEasel::StartAction(ItemBase& item) {
    if (objectContainer->HasItemsInside()) {
        // The reference cast throws std::bad_cast if the occupant is not an ItemDraggable.
        auto& occupant = dynamic_cast<ItemDraggable&>(*objectContainer->GetItems().front());
        ignoreSpawning = true;
        if (occupant.GetActionOfType<ActionEaselPlacement>()->IsPainted()) {
            // Dropping a painted canvas counts as two removals, so a second flag is needed;
            // destroying a blank one relies on ignoreSpawning alone.
            replacing = true;
            RemoveCanvas(occupant);
        } else {
            occupant.DestroyItem();
        }
    }
    PlacementHook::StartAction(item);
}

void PlacementEasel::RemoveCanvas(ItemDraggable& canvas) {
    // The easel's own collider is off while a spot below is searched for, and comes back on
    // afterwards.
    overlapCollider->SetEnabled(false);
    objectContainer->RemoveItem(canvas);
    canvas.FindPlacementAtTargetPos(canvas.Position(), Vec2(Position()) + Vec2(Random::Range(-1, 1), -1));
    overlapCollider->SetEnabled(true);
}

void PlacementEasel::SpawnCanvas() {
    ignoreSpawning = true;
    const ItemDraggable& canvas =
        ItemDraggable::InstantiateAndStartAction(canvasObject, canvasSpawnPoint->Position(), *this);
    if (SavableItem* savable = canvas.GetSavableItem()) savable->SetRandomItemID();
}

void PlacementEasel::OnCanvasRemoved(ItemBase& canvas) {
    canvas.GetActionOfType<ActionEaselPlacement>()->TryDisableCollision();
    // The && short-circuits, so one removal uses up one flag. With both set, the first removal
    // clears ignoreSpawning, the second clears replacing, and a third would spawn a canvas.
    if (!std::exchange(ignoreSpawning, false) && !std::exchange(replacing, false)) SpawnCanvas();
}

void PlacementEasel::OnCanvasPlaced(ItemBase& canvas) {
    // Ends the suppression, so that taking this canvas off brings a blank one again.
    ignoreSpawning = false;
    auto* binding = canvas.GetActionOfType<ActionEaselPlacement>();
    binding->Initialize(*this);
    if (!binding->IsPainted()) canvas.SetDisableState(ItemDisableType::DisableDragging);
}

}  // namespace rozized
