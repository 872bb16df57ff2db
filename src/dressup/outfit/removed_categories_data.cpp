/*
 * Keeps a list, per avatar, of categories whose items were taken off, saved under the same root as
 * the styling changes. Edits go through Update, which loads the list, applies the edit and writes
 * it back if it changed. SavedOutfit::Load uses the list to drop records from the avatar's
 * original outfit, so a category has to be cleared again once its item is part of that outfit.
 */
#include "dressup/outfit/removed_categories_data.h"

#include "dressup/outfit/avatar_styling_data_manager.h"
#include "foundation/helpers/collection_extensions.h"
#include "save/store/data_manager.h"

namespace rozized {
namespace {

using CollectionExtensions::Contains;

constexpr auto kFileName = RemovedCategoriesData::REMOVED_CATEGORIES_DATA_NAME;

std::vector<Category> GroupOf(Category category) {
    const std::span group = AvatarStylingDataManager::CategoriesSettings().GetConflictingCategories(category);
    // A category without a conflict group stands alone, so the callers' loops still handle it.
    return group.empty() ? std::vector{category} : std::vector(group.begin(), group.end());
}

/// Saves only when `edit` changes the list.
template <class Edit>
void Update(const std::string& avatarID, Edit edit) {
    RemovedCategoriesData data = RemovedCategoriesData::LoadRemovedCategoriesData(avatarID);
    const std::vector<Category> before = data.categories;
    edit(data.categories);
    if (data.categories == before) return;
    DataManagerBase::SaveData(kFileName, data, avatarID, true, DataManager::RUDO_CHANGES_ROOT_FOLDER);
}

}  // namespace

void RemovedCategoriesData::Describe(engine::Type<RemovedCategoriesData>& type) {
    type.Field("categories", &RemovedCategoriesData::categories);
}

RemovedCategoriesData RemovedCategoriesData::LoadRemovedCategoriesData(const std::string& avatarID) {
    // An avatar with no saved list counts as having nothing removed.
    return DataManagerBase::LoadData<RemovedCategoriesData>(kFileName, avatarID, DataManager::RUDO_CHANGES_ROOT_FOLDER)
        .value_or(RemovedCategoriesData());
}

void RemovedCategoriesData::OnCategoryItemRemoved(Category category, const std::string& avatarID) {
    Update(avatarID, [&](std::vector<Category>& removed) {
        for (const Category member : GroupOf(category)) {
            if (!Contains(removed, member)) removed.push_back(member);
        }
    });
}

void RemovedCategoriesData::OnCategoryItemAdded(Category category, const std::string& avatarID) {
    Update(avatarID, [&](std::vector<Category>& removed) {
        for (const Category member : GroupOf(category)) std::erase(removed, member);
    });
}

void RemovedCategoriesData::OnCustomizationSceneEnd(const Outfit& skinsData, const std::string& avatarID) {
    Update(avatarID, [&](std::vector<Category>& removed) {
        // Just the worn categories are cleared here, not their conflict groups.
        for (const auto& worn : skinsData) std::erase(removed, worn->GetCategory());
    });
}

void AttachmentHandlerDataManager::DeleteAvatarItemDataByCategory(const std::vector<Category>& categories,
                                                                  const std::string& avatarID) {
    for (const Category category : categories) RemovedCategoriesData::OnCategoryItemRemoved(category, avatarID);
    // Needed besides the list: the list does not filter styling changes on load, so a record left
    // here would bring the item back.
    AvatarStylingDataManager::TryDeleteAddedItemsByCategory(avatarID, categories);
}

}  // namespace rozized
