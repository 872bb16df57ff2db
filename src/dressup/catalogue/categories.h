#pragma once

#include <span>

#include "dressup/catalogue/item_base_so.h"

namespace rozized {

struct CategorySO {
    ItemBaseSO* GetItem(std::string_view itemID) const;

    Category category = Category::NPC;
    std::vector<engine::Ref<ItemBaseSO>> DressupItems;
};

/// The catalogue: every entry of a content folder, by category and in file order.
class CategoriesSO : public engine::Asset {
public:
    static void Describe(engine::Type<CategoriesSO>& type);

    /// Null for a category without entries.
    const CategorySO* GetCategory(Category category) const;
    /// Falls back to the category NPC. An unknown category is logged as an error.
    ItemBaseSO* GetItem(std::string_view itemID, Category category) const;
    void ResetCustomColorPalettes();

    std::vector<CategorySO> Categories;

private:
    void OnLoad() override;

    std::string folder;
};

/// The rules between categories.
class DressUpCategoriesSettings : public engine::Asset {
public:
    static void Describe(engine::Type<DressUpCategoriesSettings>& type);

    bool IsConflicting(Category category, Category other) const;
    /// Whether wearing one takes the other off: the same category, or a conflicting one.
    bool Displaces(Category category, Category other) const {
        return category == other || IsConflicting(category, other);
    }
    /// The first group that holds the category, which is one of its members; empty when there is none.
    std::span<const Category> GetConflictingCategories(Category category) const;

    const CategorySO* GetCategoryData(Category category) const { return categoriesData->GetCategory(category); }
    std::span<const engine::Ref<ItemBaseSO>> GetDressupItemsArray(Category category) const;
    // Null when no entry qualifies.
    ItemBaseSO* GetRandomItem(Category category, bool includeLockedItems = false) const;
    ItemBaseSO* GetFirstItemInCategory(Category category) const;
    CategoriesSO& CategoriesData() const { return *categoriesData; }

    std::vector<std::vector<Category>> ConflictingCategoriesData;
    std::vector<Category> NonRemovableCategories;
    /// How likely a random outfit is to fill each category.
    engine::OrderedMap<Category, float> CategoryInitChances;
    /// The default clothes are the first entry of each.
    std::vector<Category> DefaultCategories;

private:
    engine::Ref<CategoriesSO> categoriesData;
};

/// How large the entries of each category are shown when they lie about.
class ItemizationData : public engine::Asset {
public:
    static void Describe(engine::Type<ItemizationData>& type);
    float GetCategoryScale(Category category) const;

private:
    engine::OrderedMap<Category, float> categoriesScaleData;
};

}  // namespace rozized
