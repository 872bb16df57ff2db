/*
 * Looks up items by category in two sources: saved records, from which an item is made on each
 * call, and a map of default items.
 */
#include "dressup/outfit/attachment_handler_temp_data.h"

#include "dressup/outfit/avatar_styling_data_manager.h"

namespace rozized {

ENGINE_REGISTER(AttachmentHandlerTempData);

void AttachmentHandlerTempData::Describe(engine::Type<AttachmentHandlerTempData>& type) {
    type.Field("defaultItems", &AttachmentHandlerTempData::defaultItems);
}

WardrobeItemPtr AttachmentHandlerTempData::GetOriginalItem(Category category) const {
    const auto record = std::ranges::find(originalItems, category, &DressUpItemData::GetCategory);
    return record == originalItems.end() ? nullptr : AvatarStylingDataManager::MakeItem(*record);
}

ItemBaseSO* AttachmentHandlerTempData::GetDefaultItem(Category category) const {
    const engine::Ref<ItemBaseSO>* item = defaultItems.Find(category);
    // Null both for a category without an entry and for an entry whose reference is empty.
    return item ? item->Get() : nullptr;
}

}  // namespace rozized
