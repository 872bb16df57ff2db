/*
 * Groups the wardrobe entries of a content folder by category and answers questions about them.
 * CategoriesSO builds the groups once it is loaded, and DressUpCategoriesSettings reads them
 * through its reference to that catalogue, adding the rules on conflicts and the choice of random
 * or first entries. Lookups hand out pointers and spans into the stored lists, so these stay valid
 * only while the lists are not changed. A category without entries has no group, and the lookups
 * answer with null or an empty span.
 */
#include "dressup/catalogue/categories.h"

#include "foundation/helpers/collection_extensions.h"

namespace rozized {

using CollectionExtensions::Contains;

ItemBaseSO* CategorySO::GetItem(std::string_view itemID) const {
    // IDs are compared exactly; with duplicates the first entry loaded wins.
    const auto found = std::ranges::find_if(DressupItems, [&](ItemBaseSO* item) { return item->ItemID() == itemID; });
    return found == DressupItems.end() ? nullptr : found->Get();
}

ENGINE_REGISTER(CategoriesSO);

void CategoriesSO::Describe(engine::Type<CategoriesSO>& type) {
    type.Field("folder", &CategoriesSO::folder).Required();
}

void CategoriesSO::OnLoad() {
    for (ItemBaseSO* item : engine::Assets::All<ItemBaseSO>(folder)) {
        auto found = std::ranges::find(Categories, item->GetCategory(), &CategorySO::category);
        // A category's group is made when its first entry turns up, so groups stand in order of
        // first appearance. The result of insert replaces the iterator because growing the vector
        // invalidates the old one.
        if (found == Categories.end()) found = Categories.insert(found, {item->GetCategory(), {}});
        found->DressupItems.emplace_back(item);
    }
}

const CategorySO* CategoriesSO::GetCategory(Category category) const {
    const auto found = std::ranges::find(Categories, category, &CategorySO::category);
    return found == Categories.end() ? nullptr : &*found;
}

ItemBaseSO* CategoriesSO::GetItem(std::string_view itemID, Category category) const {
    const CategorySO* own = GetCategory(category);
    // A category without a group ends the search here, before the fallback to NPC is tried.
    if (!own) {
        engine::LogError(fmt::format("Item {} not found in category {}", itemID, engine::EnumName(category)));
        return nullptr;
    }
    // A miss in a known category is not logged; it goes on to NPC, and null comes back if that has
    // no such entry either.
    if (ItemBaseSO* item = own->GetItem(itemID)) return item;
    const CategorySO* fallback = GetCategory(Category::NPC);
    return fallback ? fallback->GetItem(itemID) : nullptr;
}

void CategoriesSO::ResetCustomColorPalettes() {
    for (const CategorySO& category : Categories) {
        for (ItemBaseSO* item : category.DressupItems) item->ResetCustomColorPalette();
    }
}

ENGINE_REGISTER(DressUpCategoriesSettings);

void DressUpCategoriesSettings::Describe(engine::Type<DressUpCategoriesSettings>& type) {
    type.Field("categoriesData", &DressUpCategoriesSettings::categoriesData).Required();
    type.Field("ConflictingCategoriesData", &DressUpCategoriesSettings::ConflictingCategoriesData);
    type.Field("NonRemovableCategories", &DressUpCategoriesSettings::NonRemovableCategories);
    type.Field("CategoryInitChances", &DressUpCategoriesSettings::CategoryInitChances);
    type.Field("DefaultCategories", &DressUpCategoriesSettings::DefaultCategories);
}

bool DressUpCategoriesSettings::IsConflicting(Category category, Category other) const {
    // Both have to stand in the same group. With the groups {A, B} and {B, C}, A conflicts with B
    // and B with C, but A does not conflict with C.
    return std::ranges::any_of(ConflictingCategoriesData, [&](const std::vector<Category>& group) {
        return Contains(group, category) && Contains(group, other);
    });
}

std::span<const Category> DressUpCategoriesSettings::GetConflictingCategories(Category category) const {
    for (const std::vector<Category>& group : ConflictingCategoriesData) {
        // The search stops at the first group, whereas IsConflicting looks through them all. The
        // span points into the settings' own data.
        if (Contains(group, category)) return group;
    }
    return {};
}

std::span<const engine::Ref<ItemBaseSO>> DressUpCategoriesSettings::GetDressupItemsArray(Category category) const {
    const CategorySO* data = GetCategoryData(category);
    return data ? std::span(data->DressupItems) : std::span<const engine::Ref<ItemBaseSO>>();
}

ItemBaseSO* DressUpCategoriesSettings::GetRandomItem(Category category, bool includeLockedItems) const {
    std::vector<ItemBaseSO*> candidates;
    for (ItemBaseSO* item : GetDressupItemsArray(category)) {
        // An entry normally has to pass both tests; includeLockedItems lifts both, not just the
        // one on location.
        const bool isFree = item->IncludeInCustomization && item->Location == DressUpItemLocation::AvatarCustomization;
        if (isFree || includeLockedItems) candidates.push_back(item);
    }
    // An index can only be drawn from a list that has entries, so the empty case is answered
    // first.
    return candidates.empty() ? nullptr : candidates[engine::Random::Index(candidates.size())];
}

ItemBaseSO* DressUpCategoriesSettings::GetFirstItemInCategory(Category category) const {
    const std::span items = GetDressupItemsArray(category);
    return items.empty() ? nullptr : items.front().Get();
}

ENGINE_REGISTER(ItemizationData);

void ItemizationData::Describe(engine::Type<ItemizationData>& type) {
    type.Field("categoriesScaleData", &ItemizationData::categoriesScaleData);
}

float ItemizationData::GetCategoryScale(Category category) const {
    const float* scale = categoriesScaleData.Find(category);
    // A category without a scale of its own is shown at its natural size.
    return scale ? *scale : 1;
}

}  // namespace rozized
