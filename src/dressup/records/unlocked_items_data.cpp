/*
 * Keeps the list of unlocked items as one record, which loads as an empty list when nothing has
 * been saved.
 */
#include "dressup/records/unlocked_items_data.h"

#include "save/store/data_manager.h"

namespace rozized {
namespace {

// Loading and saving share this key and the subfolder; changing either would leave existing saves
// unfound.
constexpr auto UNLOCKED_ITEMS_KEY = "UnlockedItems";
constexpr auto STYLING_SUBFOLDER = "Styling";

}  // namespace

void UnlockedItemsData::Describe(engine::Type<UnlockedItemsData>& type) {
    type.Field("unlockedItems", &UnlockedItemsData::unlockedItems);
}

UnlockedItemsData UnlockedItemsData::LoadUnlockedItems() {
    return DataManagerBase::LoadData<UnlockedItemsData>(UNLOCKED_ITEMS_KEY, STYLING_SUBFOLDER)
        .value_or(UnlockedItemsData());
}

// The record holds just the ids passed in, so pass the earlier ones as well.
void UnlockedItemsData::SaveUnlockedItems(std::vector<std::string> unlockedItems) {
    DataManagerBase::SaveData(UNLOCKED_ITEMS_KEY, UnlockedItemsData{std::move(unlockedItems)}, STYLING_SUBFOLDER, true);
}

}  // namespace rozized
