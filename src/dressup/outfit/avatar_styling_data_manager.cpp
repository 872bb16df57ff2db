/*
 * Stores an avatar's items as one record per item ID under two roots: its own outfit, and styling
 * changes that SavedOutfit::Load later lays over it. Saving an item first deletes the records in
 * the same root that it displaces, while the delete methods by category touch styling changes
 * alone. The catalogue and its settings come from engine assets, and MakeItem turns a record back
 * into an item.
 */
#include "dressup/outfit/avatar_styling_data_manager.h"

#include "dressup/colors/palettes_manager.h"
#include "dressup/outfit/attachment_handler_temp_data.h"
#include "dressup/outfit/attachments_handler.h"
#include "foundation/helpers/collection_extensions.h"
#include "save/store/data_manager.h"

namespace rozized {
namespace {

using CollectionExtensions::Contains;

constexpr auto kOwnOutfitRoot = DataManager::ROOT_DATA_FOLDER_NAME;
constexpr auto kChangesRoot = DataManager::RUDO_CHANGES_ROOT_FOLDER;

template <class Predicate>
void DeleteRecords(const std::string& avatarID, const std::string& root, Predicate goes) {
    // The records are loaded before the loop starts, so deleting their files does not disturb it.
    for (const DressUpItemData& record : DataManagerBase::LoadAllData<DressUpItemData>(avatarID, root)) {
        if (goes(record.GetCategory()))
            DataManagerBase::DeleteDataFile<DressUpItemData>(record.ItemID(), avatarID, root);
    }
}

}  // namespace

CategoriesSO& AvatarStylingDataManager::CategoriesData() { return CategoriesSettings().CategoriesData(); }

ItemizationData& AvatarStylingDataManager::GetItemizationData() {
    return engine::Assets::Get<ItemizationData>("ItemizationData");
}

DressUpCategoriesSettings& AvatarStylingDataManager::CategoriesSettings() {
    return engine::Assets::Get<DressUpCategoriesSettings>("DressUpCategoriesSettings");
}

ItemBaseSO* AvatarStylingDataManager::GetItem(std::string_view itemID, Category category) {
    return CategoriesData().GetItem(itemID, category);
}

WardrobeItemPtr AvatarStylingDataManager::MakeItem(const DressUpItemData& record) {
    const ItemBaseSO* entry = GetItem(record.ItemID(), record.GetCategory());
    if (!entry) return nullptr;
    // The record's colours go onto a copy, so the catalogue's entry keeps its own.
    WardrobeItemPtr item = entry->Copy();
    PalettesManager::LoadColorPalettes(*item, record);
    return item;
}

void AvatarStylingDataManager::SaveAddedDressUpItem(const std::string& avatarID, ItemBaseSO& item,
                                                    bool replaceOriginalItems) {
    if (avatarID.empty()) return;
    const std::string root = replaceOriginalItems ? kOwnOutfitRoot : kChangesRoot;
    const Category added = item.GetCategory();
    // Must run before the save: afterwards the new record would be tested too, and lost if its
    // category displaces itself. Displaced records in the other root stay; for a styling change,
    // the load drops them when it merges the two.
    DeleteRecords(avatarID, root, [&](Category saved) { return CategoriesSettings().Displaces(added, saved); });
    DataManagerBase::SaveData(item.ItemID(), DressUpItemData(item), avatarID, true, root);
}

std::vector<DressUpItemData> AvatarStylingDataManager::GetStylingItemsData(const std::string& avatarID) {
    return DataManagerBase::LoadAllData<DressUpItemData>(avatarID, kChangesRoot);
}

void AvatarStylingDataManager::TryDeleteAddedItemsByCategory(const std::string& avatarID,
                                                             const std::vector<Category>& categories) {
    DeleteRecords(avatarID, kChangesRoot, [&](Category saved) { return Contains(categories, saved); });
}

void AvatarStylingDataManager::TryDeleteAddedItemsByCategory(const std::string& avatarID, Category category) {
    TryDeleteAddedItemsByCategory(avatarID, std::vector{category});
}

void AvatarStylingDataManager::TryRemoveAllRudoItems(const std::string& avatarID) {
    DataManagerBase::DeleteDataFolder<DressUpItemData>(avatarID, kChangesRoot);
}

void AvatarStylingDataManager::TrySetDefaultEyes(AttachmentsHandler& handler, const std::string& avatarID) {
    const ItemBaseSO* worn = handler.GetDressUpItem(Category::Eyes);
    ItemBaseSO* eyes = handler.TempData().GetDefaultItem(Category::Eyes);
    // Eyes with a shape are kept, and without a known default there is nothing to give.
    if (!eyes || (worn && worn->eyesShape != EyesShape::None)) return;
    handler.Wear(*eyes);
    // Saves the eyes as worn, read back from the handler, so Wear has to come first.
    SaveAddedDressUpItem(avatarID, *handler.GetDressUpItem(Category::Eyes));
}

}  // namespace rozized
