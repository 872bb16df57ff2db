/*
 * Turns the item that a styling controller shows into a record to save, and on loading builds an
 * item from that record and hands it to the controller.
 */
#include "dressup/styling/styling_item_data_component.h"

#include "dressup/outfit/avatar_styling_data_manager.h"
#include "dressup/outfit/styling_item_controller.h"

namespace rozized {

void StylingItemData::Describe(engine::Type<StylingItemData>& type) {
    type.Field("dressUpItemData", &StylingItemData::dressUpItemData);
    type.Field("isStackable", &StylingItemData::isStackable);
}

ENGINE_REGISTER(StylingItemDataComponent);

void StylingItemDataComponent::Describe(engine::Type<StylingItemDataComponent>& type) {
    type.Field("stylingItem", &StylingItemDataComponent::stylingItem).Wire(engine::Wiring::Nearby).Required();
}

StylingItemData StylingItemDataComponent::CaptureState() {
    ItemBaseSO* item = stylingItem->GetItemBaseSO();
    return {item ? DressUpItemData(*item) : DressUpItemData(), stylingItem->IsStackable()};
}

void StylingItemDataComponent::RestoreState(const StylingItemData& state) {
    const DressUpItemData& record = state.dressUpItemData;
    // A record without an ID leaves the item as it stands, and so does one from which MakeItem
    // gives nothing.
    if (record.ItemID().empty()) return;
    if (const WardrobeItemPtr item = AvatarStylingDataManager::MakeItem(record)) stylingItem->ReplaceItem(*item);
}

}  // namespace rozized
