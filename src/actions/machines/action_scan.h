#pragma once

#include "items/model/action_base.h"

namespace rozized {

/// A bar code or a chip.
class ActionScanProvider : public ActionBase {
public:
    bool CanInteractWith(ItemBase& item) override;
    void StartAction(ItemBase& item) override;
    void StopAction(ItemBase& item) override;
};

/// A scanner, which lights up and beeps while an item touches it.
class ActionScanReceiver : public ActionBase {
public:
    static void Describe(engine::Type<ActionScanReceiver>& type);

    bool CanInteractWith(ItemBase&) override { return !requireActionProvider; }
    void StartAction(ItemBase&) override { ScanCardReceive(); }
    void StopAction(ItemBase&) override { ScanCardStopReceive(); }

    void ScanCardReceive();
    void ScanCardStopReceive() { lightGO->SetActive(false); }

private:
    void OnStart() override { ScanCardStopReceive(); }

    /// Only items with an ActionScanProvider count.
    bool requireActionProvider = false;
    engine::Ref<engine::Entity> lightGO;
};

}  // namespace rozized
