/*
 * Gives the robot's hand its rules as a placement. An item is refused while the controller's input
 * is locked, and an accepted one is first rid of whatever is connected to it. UpdateHandPlacement
 * is for afterwards: the controller calls it once the hand reports its new item.
 */
#include "stations/styling/placement_robot_hand.h"

#include "items/colliders/item_colliders.h"
#include "items/drag/item_draggable.h"
#include "stations/styling/robot_controller.h"

namespace rozized {

using namespace engine;

ENGINE_REGISTER(PlacementRobotHand);

void PlacementRobotHand::Describe(Type<PlacementRobotHand>& type) {
    type.Base<PlacementSpecificSpot>();
    type.Field("robotController", &PlacementRobotHand::robotController).Wire(Wiring::Parents).Required();
}

bool PlacementRobotHand::CanInteractWith(ItemBase& item) {
    return PlacementSpecificSpot::CanInteractWith(item) && !robotController->IsInputLocked();
}

void PlacementRobotHand::StartAction(ItemBase& item) {
    // All are switched off, so that none lands on another again.
    std::vector<std::pair<ItemBase*, ItemBase::DisableState>> pile;
    for (ItemBase* each : item.GetAllConnectedItemsHashSet()) {
        pile.emplace_back(each, each->GetDisableState());
        each->SetDisableState(ItemDisableType::DisableInteractions);
    }
    const bool wasBlocked = BlockInteraction();
    // The hand blocks itself while the others look for a place, so that none of them ends up here.
    SetBlockInteraction(true);
    for (const auto& [each, before] : pile) {
        if (each != &item) each->FindNewPlacement();
    }
    SetBlockInteraction(wasBlocked);
    for (const auto& [each, before] : pile) each->RestoreDisableState(before);
    PlacementSpecificSpot::StartAction(item);
}

Vec3 PlacementRobotHand::GetItemOffset(const ItemDraggable& item) {
    // A half height of 0.4 at scale 2 gives y = -0.8.
    return {0, -item.GetEntity().LocalScale().y * item.GetBoundsCollider().GetHalfHeight(true), 0};
}

void PlacementRobotHand::UpdateHandPlacement(ItemBase& item) {
    auto* draggable = dynamic_cast<ItemDraggable*>(&item);
    if (!draggable) return LogError("ItemDraggable is null", this);
    item.GetEntity().SetLocalPosition(GetItemOffset(*draggable));
    // Recorded after the move, so that the last valid position is the one in the hand.
    draggable->UpdateLastValidPosition();
}

}  // namespace rozized
