/*
 * Empties the held liquid in one of two ways: into a receiver, through the PerformWith step of the
 * delayed base, or out of the item when it is turned. Both end in ConsumeIngredient, so listeners
 * to the removal event see either one as done by the player.
 */
#include "actions/food/action_liquid_transfer.h"

#include "actions/food/action_ingredient_receive.h"
#include "items/effects/effects_manager.h"
#include "items/model/item_base.h"
#include "items/rotation/action_fully_rotate.h"

namespace rozized {

ENGINE_REGISTER(ActionLiquidTransfer);

void ActionLiquidTransfer::Describe(engine::Type<ActionLiquidTransfer>& type) {
    type.Base<ActionBase>();
    type.Field("combineAfter", &ActionLiquidTransfer::combineAfter);
    type.Field("actionFullyRotate", &ActionLiquidTransfer::actionFullyRotate);
    type.Field("ingredients", &ActionLiquidTransfer::ingredients).Required().Wire(engine::Wiring::Nearby);
}

bool ActionLiquidTransfer::CanInteractWith(ItemBase& item) {
    return ingredients->HasLiquid() && SelfItem().CurrentStateController() &&
           item.HasActionOfType<ActionIngredientReceive>();
}

void ActionLiquidTransfer::OnStart() {
    // The rotate action is optional; an item without one does not spill.
    if (actionFullyRotate) actionFullyRotate->OnItemRotated.Add(this, &ActionLiquidTransfer::OnItemRotatedAction);
}

void ActionLiquidTransfer::PerformWith(ItemBase& item) {
    auto* receiver = item.GetActionOfType<ActionIngredientReceive>();
    // Consumes only after the receiver has accepted. The other order would offer null, as
    // consuming resets the reference.
    if (receiver && receiver->TryToAddIngredient(ingredients->Ingredient())) ingredients->ConsumeIngredient();
}

void ActionLiquidTransfer::OnItemRotatedAction() {
    // An item that is already empty turns without a removal event or particles.
    if (!ingredients->HasIngredient()) return;
    ingredients->ConsumeIngredient();
    EffectsManager::SpawnItemChangeParticles(SelfItem());
}

}  // namespace rozized
