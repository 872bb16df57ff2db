/*
 * Keeps a row of category buttons in step with what the hands hold and with what is playing.
 * TryEnableItemsCategory asks the hands which items have animations, picks a grid of two, three or
 * four buttons, and opens a page if the present one may no longer exist. The current category, its
 * item and its button are set together by SetCurrentCategory, and the grid code reads them to
 * decide which page to open. Calls about lights end at the buttons or at the indicators, while
 * calls about item slots are passed on to the wheel, so users of IAnimationPicker need not know
 * either.
 */
#include "avatar/picker/categories_controller.h"

#include <ranges>

#include "avatar/animation/animation_controller.h"
#include "avatar/hands/avatar_items_controller.h"
#include "avatar/picker/active_animation_indicators_controller.h"
#include "avatar/picker/animation_category_button.h"
#include "avatar/picker/animation_select_controller_ui.h"
#include "avatar/picker/pages_controller.h"
#include "items/drag/item_draggable.h"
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
    // Emote until then, but the closed picker may have been brought in step with the hands already.
    SetCurrentCategory(currentCategory, itemDraggable, animationCategoryButton);
    btnDisableAll->OnClick.Add(this, [this] {
        Picker().GetAnimationController().StopAllAnimations({AnimationName::PetHold, AnimationName::ItemShoppingCart});
    });
    // The light is read back from the controller after the attempt, so if nothing starts on the
    // Social track it shows the disabled sprite.
    btnSocialAnimations->OnClick.Add(this, [this] {
        Picker().GetAnimationController().TryPlaySocialAnimation();
        UpdateSocialIndicator();
    });
}

// Only records the choice and marks the matching button; it neither opens a page nor changes the
// grid. Null for `item` or `button` is stored as it is, and TryEnableItemsCategory later takes
// that to mean that no item page is open.
void CategoriesController::SetCurrentCategory(AnimationCategory category, ItemDraggable* item,
                                              AnimationCategoryButton* button) {
    currentCategory = category;
    itemDraggable = item;
    animationCategoryButton = button;
    for (const auto& each : categoryButtons) each->SetCategoryActive(each->GetCategory() == category);
    indicators->SetActiveCategory(category);
}

void CategoriesController::SetItemDraggable(ItemDraggable* item) { itemDraggable = item; }

// Gives the first button of the category, or null if the row has none. The grid code and
// UpdatePoseIndicators use the result without a check, so the row must contain ItemLeft, ItemRight
// and Pose.
AnimationCategoryButton* CategoriesController::GetCategoryButton(AnimationCategory category) const {
    const auto found =
        std::ranges::find(categoryButtons, category, [](const auto& each) { return each->GetCategory(); });
    return found == categoryButtons.end() ? nullptr : found->Get();
}

// The others keep their order: Emote, Pose, ItemLeft, ItemRight becomes Emote, Pose, ItemRight,
// ItemLeft when ItemLeft is moved, and a grid of three then hides ItemLeft. A button that is not
// in the row changes nothing.
void CategoriesController::SetAsLastButton(AnimationCategoryButton& button) {
    const auto found = std::ranges::find(categoryButtons, &button, [](const auto& each) { return each.Get(); });
    if (found != categoryButtons.end()) std::rotate(found, found + 1, categoryButtons.end());
}

// Ends in one of three grids: two buttons if items are unavailable or the avatar is on the
// checkout conveyer, four if both hands hold something with animations, and three otherwise.
void CategoriesController::TryEnableItemsCategory() {
    const AnimationController& animations = Picker().GetAnimationController();
    const AvatarItemsController& hands = animations.GetAvatarItemsController();
    if (!hands.IsItemsCategoryAvailable() || animations.GetAvatarState() == AvatarState::CheckoutConveyer) {
        return DisableItemsCategories();
    }
    // Must come before the test of the left hand, which would also succeed with both hands full
    // and lead to a grid of three.
    if (TryEnableBothHandItemsCategories()) return;

    using enum AnimationCategory;
    if (hands.IsItemInHandHasAnimations(AnimatedBodyPart::LeftArm)) {
        GetCategoryButton(ItemLeft)->OpenPage(true);
    } else if (hands.IsItemInHandHasAnimations(AnimatedBodyPart::RightArm)) {
        GetCategoryButton(ItemRight)->OpenPage(true);
    }
    // With no open item button and no living item, the page of the other hand is opened: ItemRight
    // when the current category is ItemLeft, and ItemLeft for every other category.
    if (!animationCategoryButton && (!itemDraggable || itemDraggable->IsBeingDestroyed())) {
        GetCategoryButton(currentCategory == ItemLeft ? ItemRight : ItemLeft)->OpenPage(true);
    }
    // Shows the first three buttons in the order the row has now, so any SetAsLastButton call has
    // to come before this.
    SetCategoriesGrid(3);
    isItemsCategoryEnabled = true;
    // The button that the grid still shows, which holds the one item.
    for (const auto& button : categoryButtons | std::views::reverse) {
        // Relies on the grid having just set which buttons are active. With the row Emote, Pose,
        // ItemRight, ItemLeft, the search from the end passes over the hidden ItemLeft and opens
        // ItemRight.
        if (IsItemCategory(button->GetCategory()) && button->GetEntity().IsActiveSelf()) {
            return button->OpenPage(true);
        }
    }
}

// Changes nothing and returns false unless both hands hold an item with animations, so the caller
// can go on to the case of one item.
bool CategoriesController::TryEnableBothHandItemsCategories() {
    const AvatarItemsController& hands = Picker().GetAnimationController().GetAvatarItemsController();
    if (!hands.IsItemInHandHasAnimations(AnimatedBodyPart::LeftArm) ||
        !hands.IsItemInHandHasAnimations(AnimatedBodyPart::RightArm)) {
        return false;
    }
    SetCategoriesGrid(4);
    isItemsCategoryEnabled = true;
    // Tested after the grid is set, since that decides which buttons are active. The page of the
    // remembered button is preferred; without one, an item category falls back to the first
    // button, and any other category is left as it is.
    if (animationCategoryButton && animationCategoryButton->GetEntity().IsActiveSelf()) {
        animationCategoryButton->OpenPage(false);
    } else if (IsItemCategory(currentCategory)) {
        categoryButtons.front()->OpenPage(true);
    }
    return true;
}

void CategoriesController::DisableItemsCategories() {
    isItemsCategoryEnabled = false;
    SetCategoriesGrid(2);
    // The grid of two may have hidden the button of this page, so the first button, which is still
    // shown, takes over.
    if (IsItemCategory(currentCategory)) categoryButtons.front()->OpenPage(true);
}

// A count without a grid is logged and leaves the row as it was.
void CategoriesController::SetCategoriesGrid(int count) {
    const Grid* grid = grids.Find(count);
    if (!grid) return engine::LogError(fmt::format("Unsupported category count: {}", count), this);
    categoriesPlaceholder->SetSprite(grid->background);
    for (int i = 0; const auto& button : categoryButtons) {
        // Hidden buttons are placed too, so a grid needs a position for each button in the row,
        // not just for `count` of them; at() throws if one is missing.
        button->GetEntity().SetLocalPosition({grid->positions.at(i), 0});
        // With a count of 3, the buttons at 0, 1 and 2 are shown and the one at 3 is hidden.
        button->GetEntity().SetActive(i++ < count);
    }
    // These two take the third and fourth positions whatever the count, so even the grid of two
    // must list four.
    btnSocialAnimations->GetEntity().SetLocalPosition({grid->positions.at(2), 0});
    btnDisableAll->GetEntity().SetLocalPosition({grid->positions.at(3), 0});
}

void CategoriesController::OnAnimationStart(AnimationData& data) { indicators->OnAnimationStart(data); }

void CategoriesController::SwitchIndicatorOff(const AnimationData& data) {
    indicators->SetActiveIndicator(false, data);
}

// The track decides the category, and with it the button; a track whose category has no button is
// ignored.
void CategoriesController::SetActiveIconPartByID(AnimatedBodyPart part, bool active, TrackName track) {
    if (auto* button = GetCategoryButton(GetAnimationCategory(track))) button->SetActivePartByID(part, active);
}

void CategoriesController::DisableAllIndicators(AnimationCategory category) {
    if (auto* button = GetCategoryButton(category)) button->SetActivePartByID(AnimatedBodyPart::Full, false);
}

void CategoriesController::DisableAllCategoriesBodyPartIndicators(AnimatedBodyPart part) {
    for (const auto& button : categoryButtons) button->SetActivePartByID(part, false);
}

// Reads all three pose tracks afresh instead of following single starts and stops. The flags go in
// the order body, lower, upper, and as all are bools a swap would still compile.
void CategoriesController::UpdatePoseIndicators() {
    const AnimationController& animations = Picker().GetAnimationController();
    GetCategoryButton(AnimationCategory::Pose)
        ->SetPoseIndicators(animations.IsAnimationPlaying(TrackName::PoseBody),
                            animations.IsAnimationPlaying(TrackName::PoseLower),
                            animations.IsAnimationPlaying(TrackName::PoseUpper));
}

void CategoriesController::UpdateItemsSlots() { Picker().UpdateItemsSlots(); }

void CategoriesController::UpdateItemCategoriesIcons(bool forceUpdate) {
    Picker().UpdateItemCategoriesIcons(forceUpdate);
}

void CategoriesController::TryUpdateAnimationsSlotsOnItemRemoved(const ItemBase& removedItem) {
    Picker().TryUpdateAnimationsSlotsOnItemRemoved(removedItem);
}

void CategoriesController::ResetCurrentPageID(AnimatedBodyPart hand) { Picker().Pages().ResetCurrentPageID(hand); }

// Shows the state at the moment of the call, so it has to be called again when the Social track
// starts or ends.
void CategoriesController::UpdateSocialIndicator() {
    const bool talking = Picker().GetAnimationController().IsAnimationPlaying(TrackName::Social);
    socialIndicator->SetSprite(talking ? socialSelectedSprite : socialDisabledSprite);
}

}  // namespace rozized::picker
