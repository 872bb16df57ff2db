#include "avatar/picker/categories_controller.h"

#include "avatar/animation/animation_controller.h"
#include "avatar/hands/avatar_items_controller.h"
#include "avatar/picker/active_animation_indicators_controller.h"
#include "avatar/picker/animation_category_button.h"
#include "avatar/picker/animation_select_controller_ui.h"
#include "platform/render/sprite_renderer.h"

namespace rozized::picker {

ENGINE_REGISTER_AS(CategoriesController, "PickerCategoriesController");

void CategoriesController::Grid::Describe(engine::Type<Grid>& type) {
    type.Field("background", &Grid::background);
    type.Field("positions", &Grid::positions).Required();
}

void CategoriesController::Describe(engine::Type<CategoriesController>& type) {
    using Self = CategoriesController;
    using engine::Wiring;
    type.Field("selectionController", &Self::selectionController).Wire(Wiring::Parents).Required();
    type.Field("indicators", &Self::indicators).Wire(Wiring::Parents).Required();
    type.Field("categoryButtons", &Self::categoryButtons).Wire(Wiring::Children).Required();
    type.Field("grids", &Self::grids).Required();
    type.Field("categoriesPlaceholder", &Self::categoriesPlaceholder).Wire(Wiring::Self).Required();
    type.Field("btnDisableAll", &Self::btnDisableAll).Required();
    type.Field("btnSocialAnimations", &Self::btnSocialAnimations).Required();
    type.Field("socialIndicator", &Self::socialIndicator).Required();
    type.Field("socialSelectedSprite", &Self::socialSelectedSprite);
    type.Field("socialDisabledSprite", &Self::socialDisabledSprite);
}

void CategoriesController::OnCreate() {
    SetCurrentCategory(currentCategory);
    btnDisableAll->OnClick.Add(this, [this] {
        Picker().GetAnimationController().StopAllAnimations({AnimationName::PetHold, AnimationName::ItemShoppingCart});
    });
    btnSocialAnimations->OnClick.Add(this, [this] {
        Picker().GetAnimationController().TryPlaySocialAnimation();
        UpdateSocialIndicator();
    });
}

ItemDraggable* CategoriesController::GetItemDraggable() const {
    return GetCategoryButton(currentCategory)->GetItemDraggable();
}

void CategoriesController::SetCurrentCategory(AnimationCategory category) {
    currentCategory = category;
    for (const auto& button : categoryButtons) button->SetCategoryActive(button->GetCategory() == category);
    indicators->SetActiveCategory(category);
}

AnimationCategoryButton* CategoriesController::GetCategoryButton(AnimationCategory category) const {
    const auto found =
        std::ranges::find(categoryButtons, category, [](const auto& each) { return each->GetCategory(); });
    return found == categoryButtons.end() ? nullptr : found->Get();
}

void CategoriesController::TryEnableItemsCategory() {
    const AnimationController& animations = Picker().GetAnimationController();
    isItemsCategoryEnabled = animations.GetAvatarItemsController().IsItemsCategoryAvailable() &&
                             animations.GetAvatarState() != AvatarState::CheckoutConveyer;
    if (!isItemsCategoryEnabled) {
        SetCategoriesGrid(2);
        if (IsItemCategory(currentCategory)) categoryButtons.front()->OpenPage(true);
    } else if (GetCategoryButton(AnimationCategory::ItemRight)->GetItemDraggable()) {
        SetCategoriesGrid(4);
        GetCategoryButton(currentCategory)->OpenPage(false);
    } else {
        SetCategoriesGrid(3);
        GetCategoryButton(AnimationCategory::ItemLeft)->OpenPage(true);
    }
}

void CategoriesController::SetCategoriesGrid(int count) {
    const Grid* grid = grids.Find(count);
    if (!grid) return engine::LogError(fmt::format("Unsupported category count: {}", count), this);
    categoriesPlaceholder->SetSprite(grid->background);
    for (int i = 0; const auto& button : categoryButtons) {
        button->GetEntity().SetLocalPosition({grid->positions.at(i), 0});
        button->GetEntity().SetActive(i++ < count);
    }
    btnSocialAnimations->GetEntity().SetLocalPosition({grid->positions.at(2), 0});
    btnDisableAll->GetEntity().SetLocalPosition({grid->positions.at(3), 0});
}

void CategoriesController::SetActiveIconPartByID(AnimatedBodyPart part, bool active, TrackName track) {
    if (auto* button = GetCategoryButton(GetAnimationCategory(track))) button->SetActivePartByID(part, active);
}

void CategoriesController::DisableAllIndicators(AnimationCategory category) {
    if (auto* button = GetCategoryButton(category)) button->SetActivePartByID(AnimatedBodyPart::Full, false);
}

void CategoriesController::DisableAllCategoriesBodyPartIndicators(AnimatedBodyPart part) {
    for (const auto& button : categoryButtons) button->SetActivePartByID(part, false);
}

void CategoriesController::UpdatePoseIndicators() {
    const AnimationController& animations = Picker().GetAnimationController();
    GetCategoryButton(AnimationCategory::Pose)
        ->SetPoseIndicators(animations.IsAnimationPlaying(TrackName::PoseBody),
                            animations.IsAnimationPlaying(TrackName::PoseLower),
                            animations.IsAnimationPlaying(TrackName::PoseUpper));
}

void CategoriesController::UpdateSocialIndicator() {
    const bool talking = Picker().GetAnimationController().IsAnimationPlaying(TrackName::Social);
    socialIndicator->SetSprite(talking ? socialSelectedSprite : socialDisabledSprite);
}

}  // namespace rozized::picker
