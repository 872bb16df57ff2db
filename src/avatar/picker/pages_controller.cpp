/*
 * Remembers an open page for each category and draws the dots for the current one. The category
 * comes from CategoriesController, so it must be switched there before ActivatePageController is
 * called, or the count is applied to the page of the old category.
 */
#include "avatar/picker/pages_controller.h"

#include "avatar/picker/analytics_animation_selection.h"
#include "avatar/picker/categories_controller.h"
#include "platform/render/sprite_renderer.h"

namespace rozized {
namespace {

constexpr float kDotSpacing = 0.19f;
constexpr float kPanelWidthPerPage = 0.65f;

}  // namespace

ENGINE_REGISTER(PagesController);

void PagesController::Describe(engine::Type<PagesController>& type) {
    type.Field("pageIndicator", &PagesController::pageIndicators).Required();
    type.Field("pagesPanel", &PagesController::pagesPanel).Required();
    type.Field("inactiveSprite", &PagesController::inactiveSprite).Required();
    type.Field("activeSprite", &PagesController::activeSprite).Required();
    type.Field("categoriesController", &PagesController::categoriesController).Wire(engine::Wiring::Nearby).Required();
    type.Method("CurrentPageID", &PagesController::CurrentPageID);
}

// A category without an entry is on page 0; asking does not create one.
int PagesController::CurrentPageID() const {
    const auto page = selectedPages.find(categoriesController->CurrentCategory());
    return page == selectedPages.end() ? 0 : page->second;
}

void PagesController::IncreasePageID(int value) {
    const int wanted = CurrentPageID() + value;
    // With three pages, 2 + 1 gives 0 and 0 - 1 gives 2. Larger steps do not carry over: 1 + 5
    // also gives 0.
    selectedPages[categoriesController->CurrentCategory()] = wanted >= pagesCount ? 0
                                                             : wanted < 0         ? pagesCount - 1
                                                                                  : wanted;
    ShowDots();
    AnalyticsAnimationSelection::SendOpenPageEvent();
}

void PagesController::ActivatePageController(int count) {
    pagesCount = count;
    // If page 3 was remembered and only two pages are left, it becomes page 1; with no pages it
    // becomes 0.
    selectedPages[categoriesController->CurrentCategory()] = std::min(CurrentPageID(), std::max(0, count - 1));
    ShowDots();
}

// Forgets the page of that hand's item, so the next one starts at page 0. Other body parts are
// ignored, and the dots are not redrawn here.
void PagesController::ResetCurrentPageID(AnimatedBodyPart hand) {
    if (hand == AnimatedBodyPart::RightArm) selectedPages.erase(AnimationCategory::ItemRight);
    if (hand == AnimatedBodyPart::LeftArm) selectedPages.erase(AnimationCategory::ItemLeft);
}

void PagesController::ShowDots() {
    GetEntity().SetActive(pagesCount > 1);
    // Dots are added when needed and never removed; surplus ones are hidden below. The list must
    // already hold one to copy.
    while (std::ssize(pageIndicators) < pagesCount) {
        const engine::SpriteRenderer& first = *pageIndicators.front();
        pageIndicators.emplace_back(&engine::Instantiate(first, {.parent = first.GetEntity().Parent()}));
    }
    for (int i = 0; const auto& dot : pageIndicators) {
        dot->GetEntity().SetActive(i < pagesCount);
        // Centres the row: three dots stand at -0.19, 0 and 0.19, two at -0.095 and 0.095. The
        // cast comes before the division, or the half steps would be lost.
        dot->GetEntity().SetLocalPosition({static_cast<float>(2 * i + 1 - pagesCount) / 2 * kDotSpacing, 0, 0});
        dot->SetSprite(i++ == CurrentPageID() ? activeSprite : inactiveSprite);
    }
    pagesPanel->SetSize({static_cast<float>(pagesCount) * kPanelWidthPerPage, pagesPanel->Size().y});
}

}  // namespace rozized
