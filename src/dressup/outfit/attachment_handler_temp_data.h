#pragma once

#include "dressup/catalogue/dress_up_item_data.h"
#include "dressup/catalogue/item_base_so.h"
#include "platform/scene/component.h"

namespace rozized {

/// What an avatar wore when it was loaded and what it wears by default, for styling tools that undo their work.
class AttachmentHandlerTempData : public engine::Component {
public:
    static void Describe(engine::Type<AttachmentHandlerTempData>& type);

    /// The loaded outfit, before its styling changes.
    void CacheOriginalItems(std::vector<DressUpItemData> records) { originalItems = std::move(records); }
    // Null when there is none.
    WardrobeItemPtr GetOriginalItem(Category category) const;
    ItemBaseSO* GetDefaultItem(Category category) const;

private:
    engine::OrderedMap<Category, engine::Ref<ItemBaseSO>> defaultItems;
    std::vector<DressUpItemData> originalItems;
};

}  // namespace rozized
