/*
 * Adds a topping as an item of its own while a tool is held over the receiver. StartAction waits
 * for addAfterTime, checks the conditions again, then creates the tool's topping at the tool and
 * starts its action with the placement. GetRequiredAction decides which tools fit.
 */
#include "actions/food/stacked_toppings.h"

#include "items/model/items_container.h"
#include "items/placement/spot_placements.h"

namespace rozized {

ENGINE_REGISTER(ActionGlazeReceiveAsStackable);
ENGINE_REGISTER(ActionShavingCreamReceiveAsStackable);

ActionToppingReceiveAsStackable::ActionToppingReceiveAsStackable() {
    activateTime = ActivateTime::WhileDragging;
    overlapBounds = InteractionOverlapBounds::AnyTouch;
}

void ActionToppingReceiveAsStackable::Describe(engine::Type<ActionToppingReceiveAsStackable>& type) {
    type.Base<ActionBase>();
    type.Field("placementStackable", &ActionToppingReceiveAsStackable::placementStackable)
        .Required()
        .Wire(engine::Wiring::Nearby);
    type.Field("addAfterTime", &ActionToppingReceiveAsStackable::addAfterTime);
}

bool ActionToppingReceiveAsStackable::CanInteractWith(ItemBase& item) {
    // A placement that holds something refuses, so a tool kept over it adds no second topping.
    return !SelfItem().CurrentStateController() && !placementStackable->Container()->HasItemsInside() &&
           GetRequiredAction(item);
}

void ActionToppingReceiveAsStackable::StartAction(ItemBase& item) {
    arrival.Cancel();
    arrival = engine::Tween::Delay(this, addAfterTime, [this, tool = engine::Ref<ItemBase>(&item)] {
        // The tool may be gone, or the placement filled, by the end of the delay. Passing this
        // check also means that GetRequiredAction gives a result below.
        if (!tool || !CanInteractWith(*tool)) return;
        const ItemDraggable::Template& topping = GetRequiredAction(*tool)->GetToppingSO().GamePrefab();
        if (topping) ItemDraggable::InstantiateAndStartAction(topping, tool->Position(), *placementStackable);
    });
}

}  // namespace rozized
