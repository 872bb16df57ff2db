/*
 * Opens a lock when a card with the right item id touches the reader, and remembers that it is
 * open. The saved isLocked flag is the source of truth: Unlock and RestoreState change it first,
 * then UpdateLockStatus passes it on to the light and the lock.
 */
#include "actions/locks/action_lock_card.h"

#include "actions/locks/lockable.h"
#include "items/model/item_base.h"

namespace rozized {

ENGINE_REGISTER(ActionLockCardProvide);
ENGINE_REGISTER(ActionLockCardReceive);

std::string ActionLockCardProvide::GetCardID() const { return SelfItem().GetOriginalItemID(); }

void ActionLockCardReceive::Describe(engine::Type<ActionLockCardReceive>& type) {
    type.Base<ActionBase>();
    type.Field("allowedItemID", &ActionLockCardReceive::allowedItemID).Required();
    type.Field("lockable", &ActionLockCardReceive::lockable).Required();
    type.Field("unlockedLight", &ActionLockCardReceive::unlockedLight);
}

void ActionLockCardReceive::OnCreate() {
    ActionBase::OnCreate();
    // Brings the light and the lock into line with the default locked state before any card is
    // used.
    UpdateLockStatus(false);
}

// Any key card may touch the reader; StartAction compares the id, and a wrong card has no effect.
bool ActionLockCardReceive::CanInteractWith(ItemBase& item) { return item.HasActionOfType<ActionLockCardProvide>(); }

void ActionLockCardReceive::StartAction(ItemBase& item) {
    if (item.GetOriginalItemID() == allowedItemID) Unlock();
}

void ActionLockCardReceive::Unlock() {
    // Once the flag is false, further calls stop here, so the lock's opening and OnUnlock happen
    // once, however often the card is used.
    if (!std::exchange(lockCardData.isLocked, false)) return;
    UpdateLockStatus(true);
    // Raised last, so listeners find the light on and the lock already told. Restoring a save
    // doesn't raise it.
    OnUnlock.Raise();
}

void ActionLockCardReceive::UpdateLockStatus(bool invokedByPlayer) {
    if (unlockedLight) unlockedLight->SetActive(!lockCardData.isLocked);
    if (lockCardData.isLocked) {
        lockable->Lock();
    } else if (invokedByPlayer) {
        lockable->Unlock();
    } else {
        lockable->UnlockViaSave();
    }
}

void ActionLockCardReceive::RestoreState(const LockCardData& state) {
    lockCardData = state;
    UpdateLockStatus(false);
}

}  // namespace rozized
