#pragma once

#include "dressup/color_tools/items_grid.h"
#include "items/avatars/category.h"
#include "platform/engine.h"

namespace engine {
class Sprite;
class UiButton;
class UiImage;
class UiRect;
}  // namespace engine

namespace rozized {

/// In the order of their buttons, each with its picture.
using Subcategories = engine::OrderedMap<Category, engine::Ref<engine::Sprite>>;

class SubcategoryButton : public engine::Component {
public:
    static void Describe(engine::Type<SubcategoryButton>& type);

    /// Shows the button, popping in after `delay` unless that is 0.
    void SetCategory(Category newCategory, engine::Ref<engine::Sprite> sprite, bool open, float delay);
    void OpenCategory();

private:
    void OnCreate() override;

    static inline engine::Ref<SubcategoryButton> selectedCategory;

    Category category = Category::NPC;
    engine::Ref<engine::UiButton> btn;
    engine::Ref<engine::UiImage> frame;
    engine::Ref<engine::UiImage> image;
};

/// The row of sub-category buttons, and the room that it and the colour panel leave for the grid.
class SubacategoryPreviewController : public engine::Component, public IItemsScrollView {
public:
    static constexpr float SCROLL_VIEW_TOP = -213;
    static constexpr float INNER_BACKGROUND_OFFSET_MIN = 356;

    static void Describe(engine::Type<SubacategoryPreviewController>& type);

    /// Leaves out the sub-categories that list nothing, and opens the first of the rest even if the row stays hidden.
    void ShowCategoriesSelection(const Subcategories& subcategories, bool showSubcategories);
    void MinimizeItemsScrollView() override;
    void MaximizeItemsScrollView(bool changeScrollViewPos) override;

private:
    SubcategoryButton& GetCategoryButton(std::size_t index);

    engine::Ref<SubcategoryButton> categoryButtonPrefab;
    engine::Ref<engine::Entity> subcategoriesSelection;
    engine::Ref<engine::UiRect> itemsScrollView, viewport, innerBackground;
    std::vector<engine::Ref<SubcategoryButton>> categoryButtonsPool;
};

/// A main category button.
class CategorySelection : public engine::Component {
public:
    static constexpr engine::Color SELECTED_COLOR = engine::Color::White();
    static constexpr engine::Color UNSELECTED_COLOR = engine::Color::FromBytes(180, 134, 209);

    static void Describe(engine::Type<CategorySelection>& type);

    void OpenCategory();

private:
    void OnCreate() override;
    void Select();
    void ShowSelected(bool selected);

    static inline engine::Ref<CategorySelection> selectedCategory;

    Subcategories subcategories;
    engine::Ref<engine::UiImage> frame;
    engine::Ref<engine::UiButton> button;
    bool showSubcategories = true;
    engine::Ref<engine::Entity> selectedFrame;
    engine::Ref<SubacategoryPreviewController> categoriesController;
};

}  // namespace rozized
