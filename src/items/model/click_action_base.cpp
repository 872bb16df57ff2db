/*
 * Runs the reaction before raising OnHandleClick, and does neither while interaction is blocked.
 */
#include "items/model/click_action_base.h"

namespace rozized {

void ClickActionBase::HandleClick() {
    if (blockInteraction) return;
    ExecuteClickAction();
    OnHandleClick.Raise();
}

}  // namespace rozized
