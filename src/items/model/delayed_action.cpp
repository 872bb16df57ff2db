/*
 * Runs one delay per partner and performs the action when it ends, unless StopAction has cancelled
 * it by then.
 */
#include "items/model/delayed_action.h"

#include "items/model/item_base.h"

namespace rozized {

DelayedAction::DelayedAction(float delay) : combineAfter(delay) {
    activateTime = ActivateTime::WhileDragging;
    overlapBounds = InteractionOverlapBounds::AnyTouch;
}

void DelayedAction::StartAction(ItemBase& item) {
    const engine::Ref<ItemBase> partner = &item;
    // For a new partner this look-up creates an idle entry, which the next statement fills.
    if (pending[partner].IsRunning()) return;
    pending[partner] = engine::Tween::Delay(this, combineAfter, [this, partner] {
        // Removed first, so that PerformWith finds no entry left for this partner and may start a
        // new wait.
        pending.erase(partner);
        // Either item may have gone during the wait.
        if (partner && !partner->IsBeingDestroyed() && !SelfItem().IsBeingDestroyed()) PerformWith(*partner);
    });
}

void DelayedAction::StopAction(ItemBase& item) {
    if (const auto entry = pending.extract(&item)) entry.mapped().Cancel();
}

void DelayedAction::StopActionTweens() {
    for (const auto& [partner, call] : std::exchange(pending, {})) call.Cancel();
}

}  // namespace rozized
