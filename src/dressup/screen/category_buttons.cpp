/*
 * Drives the two levels of category choice on the dress-up screen. Pressing a main category passes
 * its subcategories to the preview controller, which lays out a button for each one that has items
 * and opens the first. Opening a subcategory goes on to the CustomizationController, whose
 * instance must exist by then. At both levels the last choice is remembered, so that its highlight
 * can be taken away when another is made.
 */
#include "dressup/screen/category_buttons.h"

#include "dressup/screen/customization_controller.h"
#include "platform/render/sprite.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/widgets/ui_button.h"

namespace rozized {

ENGINE_REGISTER(SubcategoryButton);
ENGINE_REGISTER(SubacategoryPreviewController);
ENGINE_REGISTER(CategorySelection);

namespace {

constexpr float kPopInDuration = 0.3f;
constexpr float kPopInStagger = 0.1f;
constexpr float kShrunkBackgroundTop = -210;
constexpr float kBackgroundOverhang = 70;

// Moves the top edge alone; the right edge keeps its offset.
void SetTop(engine::UiRect& rect, float offset) { rect.SetOffsetMax({rect.OffsetMax().x, offset}); }
void SetBottom(engine::UiRect& rect, float offset) { rect.SetOffsetMin({rect.OffsetMin().x, offset}); }

}  // namespace

void SubcategoryButton::Describe(engine::Type<SubcategoryButton>& type) {
    type.Field("category", &SubcategoryButton::category);
    type.Field("btn", &SubcategoryButton::btn).Wire(engine::Wiring::Children).Required();
    type.Field("frame", &SubcategoryButton::frame).Required();
    type.Field("image", &SubcategoryButton::image).Required();
}

void SubcategoryButton::OnCreate() { btn->OnClick.Add(this, &SubcategoryButton::OpenCategory); }

void SubcategoryButton::SetCategory(Category newCategory, engine::Ref<engine::Sprite> sprite, bool open, float delay) {
    category = newCategory;
    frame->GetEntity().SetActive(open);
    image->SetSprite(sprite);

    engine::Entity& entity = GetEntity();
    entity.SetActive(true);
    // Buttons are reused, and a pop-in left from the last showing would go on changing the scale
    // set below.
    engine::Tween::CancelAll(entity);
    // Without a delay the button is at full size at once; otherwise it starts at nothing and grows
    // when its turn comes.
    entity.SetLocalScale(engine::Vec3(delay == 0 ? 1 : 0));
    if (delay != 0) {
        engine::Tween::Scale(entity, {1, 1, 1}, kPopInDuration).SetEase(engine::Ease::OutBack).SetDelay(delay);
    }
    if (open) OpenCategory();
}

void SubcategoryButton::OpenCategory() {
    // The old frame goes off before this one comes on. When the same button is pressed twice both
    // are the same frame, and the other order would leave it hidden.
    if (selectedCategory) selectedCategory->frame->GetEntity().SetActive(false);
    selectedCategory = this;
    CustomizationController::Instance()->TryOpenCategory(category);
    frame->GetEntity().SetActive(true);
}

void SubacategoryPreviewController::Describe(engine::Type<SubacategoryPreviewController>& type) {
    using Self = SubacategoryPreviewController;
    type.Field("categoryButtonPrefab", &Self::categoryButtonPrefab).Wire(engine::Wiring::Children).Required();
    type.Field("subcategoriesSelection", &Self::subcategoriesSelection).Required();
    type.Field("itemsScrollView", &Self::itemsScrollView).Required();
    type.Field("viewport", &Self::viewport).Required();
    type.Field("innerBackground", &Self::innerBackground).Required();
}

void SubacategoryPreviewController::ShowCategoriesSelection(const Subcategories& subcategories,
                                                            bool showSubcategories) {
    // The pool may hold more buttons than this category needs. SetCategory switches the needed
    // ones on again.
    for (SubcategoryButton* button : categoryButtonsPool) button->GetEntity().SetActive(false);
    if (showSubcategories) {
        MinimizeItemsScrollView();
    } else {
        MaximizeItemsScrollView(true);
    }

    CustomizationController& screen = *CustomizationController::Instance();
    std::size_t count = 0;
    for (const auto& [category, sprite] : subcategories) {
        // Skipped before counting, so the buttons used have no gaps. If the second of three is
        // empty, the others get indices 0 and 1.
        if (!screen.HasItemsInCategory(category)) continue;
        // The first button opens its category and shows without a delay; the third waits 0.2 s and
        // is done after 0.5 s.
        GetCategoryButton(count).SetCategory(category, sprite, count == 0, kPopInStagger * static_cast<float>(count));
        ++count;
    }
    // The buttons are set up even when their row stays hidden, because that is what opens the
    // first category.
    subcategoriesSelection->SetActive(showSubcategories);
}

// The index may be at most the size of the pool, which grows by one button at a time; the caller
// therefore counts up from 0.
SubcategoryButton& SubacategoryPreviewController::GetCategoryButton(std::size_t index) {
    // The wired button serves as the first one, and copies of it are added beside it under the
    // same parent.
    if (categoryButtonsPool.empty()) categoryButtonsPool.push_back(categoryButtonPrefab);
    if (index == categoryButtonsPool.size()) {
        engine::Entity* row = categoryButtonPrefab->GetEntity().Parent();
        categoryButtonsPool.emplace_back(&engine::Instantiate(*categoryButtonPrefab, {.parent = row}));
    }
    return *categoryButtonsPool[index];
}

void SubacategoryPreviewController::MinimizeItemsScrollView() {
    SetTop(*itemsScrollView, SCROLL_VIEW_TOP);
    SetTop(*innerBackground, kShrunkBackgroundTop);
    SetBottom(*innerBackground, INNER_BACKGROUND_OFFSET_MIN);
    SetBottom(*viewport, INNER_BACKGROUND_OFFSET_MIN);
}

void SubacategoryPreviewController::MaximizeItemsScrollView(bool changeScrollViewPos) {
    // A top offset of about zero marks the view as already maximized, and nothing is set again.
    if (std::abs(itemsScrollView->OffsetMax().y) < 0.01f) return;
    if (changeScrollViewPos) SetTop(*itemsScrollView, 0);
    // The background reaches 70 units past the top and, with the next line, 70 past the bottom.
    SetTop(*innerBackground, kBackgroundOverhang);
    SetBottom(*innerBackground, -kBackgroundOverhang);
    SetBottom(*viewport, 0);
}

void CategorySelection::Describe(engine::Type<CategorySelection>& type) {
    type.Field("subcategories", &CategorySelection::subcategories).Required();
    type.Field("frame", &CategorySelection::frame).Wire(engine::Wiring::Self).Required();
    type.Field("button", &CategorySelection::button).Wire(engine::Wiring::Self).Required();
    type.Field("showSubcategories", &CategorySelection::showSubcategories);
    type.Field("selectedFrame", &CategorySelection::selectedFrame).Required();
    type.Field("categoriesController", &CategorySelection::categoriesController).Wire(engine::Wiring::Parents);
}

void CategorySelection::OnCreate() {
    button->OnClick.Add(this, &CategorySelection::OpenCategory);
    // Puts the look into a known state first; Select must come after it or its highlight would be
    // lost.
    ShowSelected(false);
    // The category with Body in it is highlighted from the start. This only marks it and opens
    // nothing.
    if (subcategories.Contains(Category::Body)) Select();
}

void CategorySelection::OpenCategory() {
    categoriesController->ShowCategoriesSelection(subcategories, showSubcategories);
    Select();
}

void CategorySelection::Select() {
    // Clearing comes before marking, so that pressing the selected category again leaves it
    // highlighted.
    if (selectedCategory) selectedCategory->ShowSelected(false);
    selectedCategory = this;
    ShowSelected(true);
}

void CategorySelection::ShowSelected(bool selected) {
    frame->SetColor(selected ? SELECTED_COLOR : UNSELECTED_COLOR);
    selectedFrame->SetActive(selected);
}

}  // namespace rozized
