#pragma once

#include "dressup/catalogue/categories.h"
#include "dressup/catalogue/dress_up_item_data.h"

namespace rozized {

class AttachmentsHandler;

/// The way to the catalogue, and the store of styling changes: what an avatar has been given outside the dress-up
/// screen, kept apart from the outfit that the screen saved.
class AvatarStylingDataManager {
public:
    static CategoriesSO& CategoriesData();
    static ItemizationData& GetItemizationData();
    static DressUpCategoriesSettings& CategoriesSettings();
    static ItemBaseSO* GetItem(std::string_view itemID, Category category);
    /// A copy of the record's entry in the record's colours; null when the catalogue no longer has it.
    static WardrobeItemPtr MakeItem(const DressUpItemData& record);

    /// In place of the changes that it takes off. `replaceOriginalItems` writes to the avatar's own outfit instead.
    static void SaveAddedDressUpItem(const std::string& avatarID, ItemBaseSO& item, bool replaceOriginalItems = false);
    static std::vector<DressUpItemData> GetStylingItemsData(const std::string& avatarID);
    static void TryDeleteAddedItemsByCategory(const std::string& avatarID, const std::vector<Category>& categories);
    static void TryDeleteAddedItemsByCategory(const std::string& avatarID, Category category);
    /// Forgets every styling change, but not the removed categories.
    static void TryRemoveAllRudoItems(const std::string& avatarID);
    /// Lenses need eyes with a shape: gives the avatar its default eyes unless it has such.
    static void TrySetDefaultEyes(AttachmentsHandler& handler, const std::string& avatarID);
};

}  // namespace rozized
