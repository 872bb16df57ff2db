/*
 * Shows each scanned item on the till's screen and flashes the scan light. ScanItem puts a fitted
 * copy of the item's sprites under `parent` and swaps the default screen for the item screen, and
 * the copy's timed removal swaps them back. The light runs on its own timer, so light and picture
 * can end at different times.
 */
#include "rooms/checkout/cash_register_item_scanning.h"

#include "foundation/sound/sound_manager.h"
#include "items/colliders/item_colliders.h"
#include "items/model/item_base.h"
#include "items/model/item_sprite_renderers_original.h"

namespace rozized {

ENGINE_REGISTER(CashRegisterItemScanning);

void CashRegisterItemScanning::Describe(engine::Type<CashRegisterItemScanning>& type) {
    type.Field("parent", &CashRegisterItemScanning::parent).Required();
    type.Field("posOffset", &CashRegisterItemScanning::posOffset);
    type.Field("maxItemVisualSize", &CashRegisterItemScanning::maxItemVisualSize);
    type.Field("autoDestroyScanVisual", &CashRegisterItemScanning::autoDestroyScanVisual);
    type.Field("scanLightDuration", &CashRegisterItemScanning::scanLightDuration);
    type.Field("defaultScreenRenderer", &CashRegisterItemScanning::defaultScreenRenderer).Required();
    type.Field("itemScreenRenderer", &CashRegisterItemScanning::itemScreenRenderer).Required();
    type.Field("scannedItemLightRenderer", &CashRegisterItemScanning::scannedItemLightRenderer).Required();
}

void CashRegisterItemScanning::OnCreate() {
    ShowDefaultScreen(true);
    scannedItemLightRenderer->SetActive(false);
}

void CashRegisterItemScanning::ShowDefaultScreen(bool show) {
    defaultScreenRenderer->SetActive(show);
    itemScreenRenderer->SetActive(!show);
}

void CashRegisterItemScanning::ScanItem(ItemBase& item) {
    ShowDefaultScreen(false);
    // The copy from the previous scan goes first, so that two quick scans don't leave two pictures
    // on the screen.
    if (itemClone) itemClone->DestroyDuplicateVisual();
    itemClone.Reset();
    if (const ItemSpriteRenderersOriginal* original = item.GetItemSpriteRenderers()) {
        ItemSpriteRenderersClone& clone = original->CreateDuplicateVisual(parent, parent->Position() + posOffset);
        const auto* bounds = item.GetEntity().GetComponentInChildren<BoundsCollider>(engine::Inactive::Include);
        // An item without a bounds collider is taken to be exactly as large as the limit.
        clone.FitToSize(bounds ? bounds->GetSize(false) : maxItemVisualSize, maxItemVisualSize);
        clone.SetAutoDestroyTime(autoDestroyScanVisual, [this] { ShowDefaultScreen(true); });
        itemClone = &clone;
    }
    // Without this, a second scan 0.2 s after the first would lose its light after 0.1 s, when the
    // first scan's 0.3 s ran out.
    lightOff.Cancel();
    scannedItemLightRenderer->SetActive(true);
    lightOff = engine::Tween::Delay(this, scanLightDuration, [this] { scannedItemLightRenderer->SetActive(false); });
    SoundManager::PlaySoundSpatial(AudioClipName::SFX_CashRegisterBeep, GetEntity());
}

}  // namespace rozized
