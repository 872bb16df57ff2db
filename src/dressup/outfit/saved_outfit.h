#pragma once

#include "dressup/catalogue/dress_up_item_data.h"

namespace rozized {

class DressUpCategoriesSettings;

/// An avatar's outfit as its records give it. Each source wins over those before it: the preset outfit, the avatar's
/// own outfit, the removed categories, the styling changes.
struct SavedOutfit {
    static SavedOutfit Load(const std::string& avatarID, const DressUpCategoriesSettings& settings);

    /// Whether `records` is anything else than the default clothes.
    bool HasChanges(const DressUpCategoriesSettings& settings) const;

    /// Without the styling changes. The default clothes for an avatar that has never been dressed.
    std::vector<DressUpItemData> original;
    /// In the order to wear them.
    std::vector<DressUpItemData> records;
};

/// Puts first what would take other records' items off again, or what they need in order to fit.
void SortForWearing(std::vector<DressUpItemData>& records);

}  // namespace rozized
