#include "dressup/outfit/attachment_handler_temp_data.h"

#include "foundation/helpers/collection_extensions.h"

namespace rozized {

using CollectionExtensions::Contains;

ENGINE_REGISTER(AttachmentHandlerTempData);

void AttachmentHandlerTempData::Describe(engine::Type<AttachmentHandlerTempData>& type) {
    type.Field("defaultItems", &AttachmentHandlerTempData::defaultItems);
}

void AttachmentHandlerTempData::CacheOriginalItems(const std::vector<DressUpItemData>& records) {
    for (const DressUpItemData& record : records) originalItemsId.push_back(record.ItemID());
}

void AttachmentHandlerTempData::CacheOriginalItem(ItemBaseSO& item) {
    if (Contains(originalItemsId, item.ItemID())) originalItems[item.GetCategory()] = item.Share();
}

ItemBaseSO* AttachmentHandlerTempData::GetOriginalItem(Category category) const {
    const WardrobeItemPtr* item = originalItems.Find(category);
    return item ? item->get() : nullptr;
}

ItemBaseSO* AttachmentHandlerTempData::GetDefaultItem(Category category) const {
    const engine::Ref<ItemBaseSO>* item = defaultItems.Find(category);
    return item ? item->Get() : nullptr;
}

}  // namespace rozized
