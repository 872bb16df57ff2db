/*
 * Turns the states announced by a ClickActionStateChanger into blocking or unblocking an overlap
 * zone.
 */
#include "actions/tap/overlap_disable_on_state_change.h"

#include "actions/tap/click_action_state_changer.h"
#include "items/interactions/overlap_interaction.h"

namespace rozized {

using namespace engine;

ENGINE_REGISTER(OverlapDisableOnStateChange);

void OverlapDisableOnStateChange::Describe(Type<OverlapDisableOnStateChange>& type) {
    using Self = OverlapDisableOnStateChange;
    type.Field("overlapInteraction", &Self::overlapInteraction).Wire(Wiring::Nearby).Required();
    type.Field("actionStateChanger", &Self::actionStateChanger).Wire(Wiring::Nearby).Required();
    type.Field("invert", &Self::invert);
}

void OverlapDisableOnStateChange::OnCreate() {
    actionStateChanger->OnClickStateChanged.Add(this, [this](int state, bool) {
        // Other states leave the zone as it was. With invert, state 1 gives true != true, which is
        // false, so the zone opens; state 0 then blocks it.
        if (state == 0 || state == 1) overlapInteraction->SetBlockInteraction((state == 1) != invert);
    });
}

}  // namespace rozized
