#pragma once

#include "dressup/outfit/skin_data.h"

namespace rozized {

/// The categories whose item the player has taken off an avatar in the world.
struct RemovedCategoriesData {
    static constexpr auto REMOVED_CATEGORIES_DATA_NAME = "RemovedCategoriesData.data";

    static void Describe(engine::Type<RemovedCategoriesData>& type);

    static RemovedCategoriesData LoadRemovedCategoriesData(const std::string& avatarID);
    // These two apply to the category's whole conflict group.
    static void OnCategoryItemRemoved(Category category, const std::string& avatarID);
    static void OnCategoryItemAdded(Category category, const std::string& avatarID);
    /// The dress-up screen has saved this outfit, so its categories no longer count as removed.
    static void OnCustomizationSceneEnd(const Outfit& skinsData, const std::string& avatarID);

    std::vector<Category> categories;
};

class AttachmentHandlerDataManager {
public:
    /// Records that the avatar no longer wears these categories, whether from its outfit or as styling changes.
    static void DeleteAvatarItemDataByCategory(const std::vector<Category>& categories, const std::string& avatarID);
};

}  // namespace rozized
