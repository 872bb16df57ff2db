#pragma once

#include "items/model/action_base.h"
#include "save/components/savable_component.h"

namespace rozized {

class ILockable;

/// Marks a key card.
class ActionLockCardProvide : public PassiveAction {
public:
    std::string GetCardID() const;
};

struct LockCardData {
    static void Describe(engine::Type<LockCardData>& type) { type.Field("isLocked", &LockCardData::isLocked); }

    bool isLocked = true;
};

/// A card reader, which opens its lock for good when the right card touches it.
class ActionLockCardReceive : public ActionBase, public SavesState<LockCardData> {
public:
    static void Describe(engine::Type<ActionLockCardReceive>& type);

    bool CanInteractWith(ItemBase& item) override;
    void StartAction(ItemBase& item) override;
    void StopAction(ItemBase&) override {}

    void Unlock();
    /// Tells the lock; without `invokedByPlayer` it opens without its show.
    void UpdateLockStatus(bool invokedByPlayer);

    engine::Event<> OnUnlock;

private:
    void OnCreate() override;
    LockCardData CaptureState() override { return lockCardData; }
    void RestoreState(const LockCardData& state) override;

    std::string allowedItemID;
    engine::Ref<ILockable> lockable;
    /// Shown once the lock is open, for good.
    engine::Ref<engine::Entity> unlockedLight;
    LockCardData lockCardData;
};

}  // namespace rozized
