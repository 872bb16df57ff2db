/*
 * Clears a meal by walking through the things on it, destroying or searching what is edible and
 * sending the rest to a placement further down.
 */
#include "actions/food/item_destroy_controller.h"

#include "actions/food/action_liquid_fill.h"
#include "items/drag/item_draggable.h"

namespace rozized {

namespace {

void LetFall(ItemBase& item, float yPos) {
    // Items that are not draggable have no placement search and are left as they are.
    if (auto* draggable = dynamic_cast<ItemDraggable*>(&item)) {
        draggable->FindPlacementAtTargetPos(item.Position(), {item.Position().x, yPos - 1});
    }
}

}  // namespace

void ItemDestroyController::DestroyFoodItems(ItemBase& itemBase, float yPos) {
    // What is spared must not land on the meal again.
    const ItemBase::DisableState before = itemBase.GetDisableState();
    itemBase.DisableInteractions();
    for (ItemBase* item : itemBase.GetItemsDirectlyInside()) {
        const bool edible = item->GetItemType() == ItemType::Food || item->GetItemType() == ItemType::WhippedCream;
        // Food is searched in its turn, so a candle in the cream on a cake falls as well.
        edible ? DestroyFoodItems(*item, yPos) : LetFall(*item, yPos);
    }
    // Puts the earlier state back instead of simply enabling, so an item that was already disabled
    // stays disabled.
    itemBase.RestoreDisableState(before);
}

void ItemDestroyController::HandleLiquidFillItem(ItemBase& itemBase, float yPos, ActionLiquidFill& actionLiquidFill) {
    actionLiquidFill.ConsumeLiquid();
    for (ItemBase* item : itemBase.GetItemsDirectlyInside()) {
        item->GetItemType() == ItemType::WhippedCream ? item->DestroyItem(true) : LetFall(*item, yPos);
    }
}

}  // namespace rozized
