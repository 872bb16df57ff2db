/*
 * Switches a scanner's light on with a beep when an item touches it, and off when the item leaves.
 * The contact can come from either side: a provider finds the receiver on the item it meets and
 * forwards start and stop, or the receiver reacts by itself.
 */
#include "actions/machines/action_scan.h"

#include "foundation/sound/sound_manager.h"
#include "items/model/item_base.h"

namespace rozized {

ENGINE_REGISTER(ActionScanProvider);
ENGINE_REGISTER(ActionScanReceiver);

bool ActionScanProvider::CanInteractWith(ItemBase& item) { return item.HasActionOfType<ActionScanReceiver>(); }

void ActionScanProvider::StartAction(ItemBase& item) {
    if (auto* scanner = item.GetActionOfType<ActionScanReceiver>()) scanner->ScanCardReceive();
}

void ActionScanProvider::StopAction(ItemBase& item) {
    if (auto* scanner = item.GetActionOfType<ActionScanReceiver>()) scanner->ScanCardStopReceive();
}

void ActionScanReceiver::Describe(engine::Type<ActionScanReceiver>& type) {
    type.Base<ActionBase>();
    // When set, the receiver turns down every item itself, and only calls forwarded by a provider
    // light it.
    type.Field("requireActionProvider", &ActionScanReceiver::requireActionProvider);
    type.Field("lightGO", &ActionScanReceiver::lightGO).Required();
}

void ActionScanReceiver::ScanCardReceive() {
    lightGO->SetActive(true);
    SoundManager::PlaySoundSpatial(AudioClipName::SFX_CashRegisterBeep, Position());
}

}  // namespace rozized
