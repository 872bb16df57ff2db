/*
 * Hides an item inside a gift box and lets it out again on a click. AddGiftItem switches the item
 * off, saves its record and takes it off the location's list, while the box saves no more than the
 * item's id. Open then shows the item at the box's place and removes the box. In the session of
 * the packing the item is still in memory through packedItem; after a load it is rebuilt from its
 * record by id.
 */
#include "stations/packing/packing_box_controller.h"

#include "foundation/logging/log.h"
#include "items/drag/item_draggable.h"
#include "items/model/click_handler.h"
#include "items/model/order_controller.h"
#include "items/saving/savable_item.h"
#include "items/saving/savable_item_loader.h"
#include "platform/particles/particle_emitter.h"
#include "save/store/data_manager.h"
#include "stations/packing/packing_paper_actions.h"
#include "stations/unboxing.h"

namespace rozized {

using namespace engine;

ENGINE_REGISTER(PackingBoxController);

void PackingBoxSaveData::Describe(Type<PackingBoxSaveData>& type) {
    // The key differs from the member's name, and the two are joined here alone, so renaming the
    // member must leave the string as it is.
    type.Field("<PackedItemId>k__BackingField", &PackingBoxSaveData::PackedItemId);
}

void PackingBoxController::Describe(Type<PackingBoxController>& type) {
    using Self = PackingBoxController;
    type.Field("selfItem", &Self::selfItem).Required().Wire(Wiring::Parents);
    type.Field("clickHandler", &Self::clickHandler).Required().Wire(Wiring::Children);
    type.Field("packingPaperReceive", &Self::packingPaperReceive).Required().Wire(Wiring::Nearby);
    type.Field("scaleOutDuration", &Self::scaleOutDuration);
    type.Field("boxScaleOutCurve", &Self::boxScaleOutCurve);
    type.Field("itemScaleInDuration", &Self::itemScaleInDuration);
    type.Field("itemScaleInCurve", &Self::itemScaleInCurve);
    type.Method("PackedItemId", &Self::PackedItemId);
}

void PackingBoxController::RestoreState(const PackingBoxSaveData& state) {
    // An id that AddGiftItem has set already wins over the restored one.
    if (packedItemId.empty()) packedItemId = state.PackedItemId;
}

void PackingBoxController::OnCreate() { clickHandler->OnClick.Add(WhileEnabled(this), &PackingBoxController::Open); }

void PackingBoxController::AddGiftItem(ItemBase& item) {
    SavableItem* savable = item.GetSavableItem();
    packedItemId = savable ? savable->InstanceID() : "";
    // Lets Reveal show the same object again without loading it.
    packedItem = dynamic_cast<ItemDraggable*>(&item);
    item.GetOrderController().ResetOrder(item);
    item.SetDisableState(ItemDisableType::DisableBoth);
    item.SetActiveState(false);
    if (!savable) return;
    // The record is written before the item leaves the list, because LoadPackedItem depends on it
    // later. An item without a SavableItem has no record and skips both steps.
    savable->SaveData();
    SavableItemLoader::RemoveItemFromList(savable);
}

void PackingBoxController::Open() {
    Log::Message("Unpack box! Packed item id: " + packedItemId, this);
    Unboxing unboxing(*selfItem);
    // Has to come before RemoveBox, as Reveal reads the box's position to place the item.
    Reveal();
    const PackingPaperDataSO* paper = packingPaperReceive->PackingPaperData();
    // A box without paper opens with no particles, which the empty template stands for.
    unboxing.RemoveBox(scaleOutDuration, boxScaleOutCurve,
                       paper ? paper->UnpackParticles() : Template<ParticleEmitter>());
}

void PackingBoxController::Reveal() {
    // The reference is set if the box was packed in this session; a box restored from a save has
    // just the id.
    ItemDraggable* item = packedItem ? packedItem.Get() : LoadPackedItem();
    if (!item) return;
    item->SetActiveState(true);
    // The location lists the item again, so that its next save keeps it.
    SavableItemLoader::AddLoadedItemToList(item->GetSavableItem());
    const Vec2 at = selfItem->Position();
    // Start and target are both the box's position, so the item looks for a placement right where
    // the box stands.
    item->FindPlacementAtTargetPos(at, at);
    Unboxing::GrowIn(*item, itemScaleInDuration, itemScaleInCurve);
}

// Goes from id to record to item, and gives up at the first step that fails. The check for a live
// item comes first, so that one id does not end up with two items.
ItemDraggable* PackingBoxController::LoadPackedItem() {
    // Saves of earlier versions could keep a box that was being opened, beside the item it had let out.
    if (SavableItemLoader::GetItemByID(packedItemId)) {
        LogWarning("The item of this box is out already: " + packedItemId, this);
        return nullptr;
    }
    const std::optional<SavableItemData> record =
        DataManager::LoadData<SavableItemData>(packedItemId, DataManager::DRAGGABLE_ITEMS);
    if (!record) {
        LogError("Couldn't find itemData for id: " + packedItemId, this);
        return nullptr;
    }
    const SavableItemLoader::ItemTask load = SavableItemLoader::LoadItem(*record);
    // The result is needed within this call, so a load that is not done yet counts as failed.
    const Ref<SavableItem> loaded = load.IsDone() ? load.Result() : nullptr;
    if (!loaded) {
        LogError("Couldn't load item for id: " + packedItemId + " | " + ToJson(*record), this);
        return nullptr;
    }
    auto* draggable = dynamic_cast<ItemDraggable*>(loaded->GetItemBase());
    if (!draggable) LogError("Couldn't find ItemDraggable component for item: " + packedItemId, this);
    return draggable;
}

}  // namespace rozized
