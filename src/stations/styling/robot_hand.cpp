/*
 * Links a robot's hand to the container of its placement and turns items placed or removed there
 * into a single OnItemChanged event, with null for an emptied hand. The hand keeps no copy of the
 * item: GetCurrentItem reads the container each time. The barber pole is separate: a switch or
 * direct calls set isSpinning, and OnUpdate scrolls two stripe sprites while it is set.
 */
#include "stations/styling/robot_hand.h"

#include "actions/tap/click_action_state_changer.h"
#include "items/drag/item_draggable.h"
#include "items/model/items_container.h"
#include "platform/render/sprite_renderer.h"
#include "stations/styling/placement_robot_hand.h"
#include "stations/styling/robot_controller.h"

namespace rozized {

using namespace engine;

ENGINE_REGISTER(RudoRobotHand);
ENGINE_REGISTER(BarberPoleController);

void RudoRobotHand::Describe(Type<RudoRobotHand>& type) {
    type.Field("hand", &RudoRobotHand::hand);
    type.Field("handPlacement", &RudoRobotHand::handPlacement).Wire(Wiring::Children);
    type.Field("robotController", &RudoRobotHand::robotController).Wire(Wiring::Parents);
}

// The first item in the container counts as the held one; a missing placement reads as an empty
// hand.
ItemBase* RudoRobotHand::GetCurrentItem() const {
    if (!handPlacement) return nullptr;
    const auto& items = handPlacement->Container()->GetItems();
    return items.empty() ? nullptr : items.front().Get();
}

// Does nothing for an empty hand or an item that is not an ItemDraggable. With the hand at (3, 10)
// and an xOffset of 0, the target is (3, 3).
void RudoRobotHand::RemoveCurrentItem(float xOffset) {
    auto* item = dynamic_cast<ItemDraggable*>(GetCurrentItem());
    if (!item) return;
    const Vec2 target = Vec2(Position()) + Vec2(xOffset, -DROP_OFFSET_Y);
    item->FindPlacementAtTargetPos(item->Position(), target);
}

void RudoRobotHand::OnCreate() {
    if (!handPlacement) {
        return LogError(fmt::format("PlacementBase reference is missing on {} hand.",
                                    hand == RudoRobotHandType::LeftHand ? "LeftHand" : "RightHand"),
                        this);
    }
    handPlacement->Container()->OnItemPlaced.Add(this, &RudoRobotHand::OnItemPlaced);
    handPlacement->Container()->OnItemRemoved.Add(this, &RudoRobotHand::OnItemRemoved);
}

void RudoRobotHand::OnStart() {
    // An item restored with the location is put in place; the robot hears of it only when it changes.
    if (ItemBase* item = GetCurrentItem()) handPlacement->UpdateHandPlacement(*item);
}

// Undoes the subscriptions of OnCreate, which made none without a placement.
void RudoRobotHand::OnDestroy() {
    if (!handPlacement) return;
    handPlacement->Container()->OnItemPlaced.Remove(this, &RudoRobotHand::OnItemPlaced);
    handPlacement->Container()->OnItemRemoved.Remove(this, &RudoRobotHand::OnItemRemoved);
}

// Interactions are disabled before the event, so listeners already meet the item in that state.
void RudoRobotHand::OnItemPlaced(ItemBase& item) {
    item.SetDisableState(ItemDisableType::DisableInteractions);
    OnItemChanged.Raise(hand, &item);
}

void RudoRobotHand::OnItemRemoved(ItemBase& /*item*/) { OnItemChanged.Raise(hand, nullptr); }

void BarberPoleController::Describe(Type<BarberPoleController>& type) {
    using Self = BarberPoleController;
    type.Field("stateChanger", &Self::stateChanger).Wire(Wiring::Nearby).Required();
    type.Field("stripeRenderer1", &Self::stripeRenderer1).Required();
    type.Field("stripeRenderer2", &Self::stripeRenderer2).Required();
    type.Field("spinSpeed", &Self::spinSpeed);
    type.Field("resetPositionY", &Self::resetPositionY);
    type.Field("offsetY", &Self::offsetY);
    type.Method("StartSpin", &Self::StartSpin);
    type.Method("StopSpin", &Self::StopSpin);
    type.Method("IsSpinning", &Self::IsSpinning);
}

void BarberPoleController::OnCreate() {
    stateChanger->OnClickStateChanged.Add(WhileEnabled(this), &BarberPoleController::OnStateChanged);
}

// State 1 spins and any other stops, overriding an earlier StartSpin or StopSpin.
void BarberPoleController::OnStateChanged(int state, bool /*playerClicked*/) { isSpinning = state == 1; }

void BarberPoleController::OnUpdate() {
    if (!isSpinning) return;
    Entity& first = stripeRenderer1->GetEntity();
    Entity& second = stripeRenderer2->GetEntity();
    // Scaled by frame time, so the speed does not depend on the frame rate.
    const Vec3 step(0, spinSpeed * Time::Delta(), 0);
    first.SetLocalPosition(first.LocalPosition() - step);
    second.SetLocalPosition(second.LocalPosition() - step);
    // The two copies leapfrog, so that the pattern runs on without a seam.
    if (first.LocalPosition().y <= resetPositionY) {
        // Set from the other stripe instead of a fixed height, so overshoot leaves no gap. With
        // resetPositionY -1 and offsetY 1, stripes at -1.02 and -0.02 become 0.98 and -0.02.
        first.SetLocalPosition(second.LocalPosition() + Vec3(0, offsetY, 0));
    }
    if (second.LocalPosition().y <= resetPositionY) {
        second.SetLocalPosition(first.LocalPosition() + Vec3(0, offsetY, 0));
    }
}

}  // namespace rozized
