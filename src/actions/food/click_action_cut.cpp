/*
 * Turns a tap into a cut by handing it to the nearby ActionCut, which spawns the cut item.
 */
#include "actions/food/click_action_cut.h"

#include "actions/food/action_cut.h"
#include "actions/tap/click_action_replace.h"
#include "items/model/item_wiring.h"

namespace rozized {

ENGINE_REGISTER(ClickActionCut);

void ClickActionCut::Describe(engine::Type<ClickActionCut>& type) {
    type.Field("actionCut", &ClickActionCut::actionCut).Wire(engine::Wiring::Nearby).Required();
}

void ClickActionCut::OnValidate(engine::Problems& problems) {
    // Stops without a wired ActionCut, because the message below reads the item's id through it.
    // The missing wiring is a matter for the Required mark on the field.
    if (!actionCut || FindAllInItem<ClickActionReplace>(*this).empty()) return;
    problems.Report(actionCut->SelfItem().GetOriginalItemID() +
                    " has ClickActionCut and ClickActionReplace. These click actions contradict each other.There "
                    "should only be either ClickActionCut or ClickActionReplace. Remove one of them.");
}

void ClickActionCut::ExecuteClickAction() { actionCut->SpawnCutItem(); }

}  // namespace rozized
