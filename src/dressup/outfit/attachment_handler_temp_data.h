#pragma once

#include "dressup/catalogue/item_base_so.h"
#include "dressup/records/dress_up_item_data.h"
#include "platform/scene/component.h"

namespace rozized {

/// What an avatar wore when it was loaded and what it wears by default, for styling tools that undo their work.
class AttachmentHandlerTempData : public engine::Component {
public:
    static void Describe(engine::Type<AttachmentHandlerTempData>& type);

    void CacheOriginalItems(const std::vector<DressUpItemData>& records);
    /// Remembers the item when it is one of the loaded outfit.
    void CacheOriginalItem(ItemBaseSO& item);
    // Null when there is none.
    ItemBaseSO* GetOriginalItem(Category category) const;
    ItemBaseSO* GetDefaultItem(Category category) const;

private:
    engine::OrderedMap<Category, engine::Ref<ItemBaseSO>> defaultItems;
    engine::OrderedMap<Category, WardrobeItemPtr> originalItems;
    std::vector<std::string> originalItemsId;
};

}  // namespace rozized
