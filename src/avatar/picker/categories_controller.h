#pragma once

#include "avatar/hands/avatar_parts.h"

namespace engine {
class SpriteRenderer;
}

namespace rozized {

class ActiveAnimationIndicatorsController;
class AnimationCategoryButton;
class AnimationSelectControllerUI;
class SpriteButton;

namespace picker {

/// The picker's row of buttons: emotions, poses, one for each held item with animations, talking, and stop.
class CategoriesController : public engine::Component, public IAnimationPicker {
public:
    static void Describe(engine::Type<CategoriesController>& type);

    AnimationSelectControllerUI& Picker() const { return *selectionController; }
    ActiveAnimationIndicatorsController& Indicators() const { return *indicators; }

    AnimationCategory CurrentCategory() const { return currentCategory; }
    /// The item of the current category, or null.
    ItemDraggable* GetItemDraggable() const override { return itemDraggable; }
    /// `item` and `button` are those whose page is open: none for a category that has no item.
    void SetCurrentCategory(AnimationCategory category, ItemDraggable* item, AnimationCategoryButton* button);
    /// Takes the place of the current category's item, as when food comes out of its packet.
    void SetItemDraggable(ItemDraggable* item) override;
    AnimationCategoryButton* GetCategoryButton(AnimationCategory category) const;
    /// Moves the button to the end of the row, where a smaller grid hides it first.
    void SetAsLastButton(AnimationCategoryButton& button);

    /// Shows as many item buttons as the hands call for, and opens a page that still exists.
    void TryEnableItemsCategory();
    bool IsItemsCategoryEnabled() const { return isItemsCategoryEnabled; }

    // The lights on the buttons, which tell that something of their category is playing.

    void OnAnimationStart(AnimationData& data) override;
    void SwitchIndicatorOff(const AnimationData& data) override;
    void SetActiveIconPartByID(AnimatedBodyPart part, bool active, TrackName track) override;
    void DisableAllIndicators(AnimationCategory category) override;
    void DisableAllCategoriesBodyPartIndicators(AnimatedBodyPart part) override;
    void UpdatePoseIndicators() override;
    void UpdateSocialIndicator() override;

    // The item buttons, by way of the wheel.

    void UpdateItemsSlots() override;
    void UpdateItemCategoriesIcons(bool forceUpdate) override;
    void TryUpdateAnimationsSlotsOnItemRemoved(const ItemBase& removedItem) override;
    void ResetCurrentPageID(AnimatedBodyPart hand) override;

private:
    /// Where the buttons go when so many categories are shown. The third and fourth place also serve the talk and
    /// stop buttons, whose parent is mirrored.
    struct Grid {
        static void Describe(engine::Type<Grid>& type);

        engine::Ref<engine::Sprite> background;
        std::vector<engine::Vec2> positions;
    };

    void OnCreate() override;
    void OnEnable() override { UpdateSocialIndicator(); }
    bool TryEnableBothHandItemsCategories();
    void DisableItemsCategories();
    void SetCategoriesGrid(int count);

    engine::Ref<AnimationSelectControllerUI> selectionController;
    engine::Ref<ActiveAnimationIndicatorsController> indicators;
    /// Emote, Pose, ItemLeft, ItemRight at first; the grid shows them in this order.
    std::vector<engine::Ref<AnimationCategoryButton>> categoryButtons;
    engine::OrderedMap<int, Grid> grids;
    engine::Ref<engine::SpriteRenderer> categoriesPlaceholder;
    engine::Ref<SpriteButton> btnDisableAll;
    engine::Ref<SpriteButton> btnSocialAnimations;
    engine::Ref<engine::SpriteRenderer> socialIndicator;
    engine::Ref<engine::Sprite> socialSelectedSprite;
    engine::Ref<engine::Sprite> socialDisabledSprite;

    AnimationCategory currentCategory = AnimationCategory::Emote;
    engine::Ref<ItemDraggable> itemDraggable;
    engine::Ref<AnimationCategoryButton> animationCategoryButton;
    bool isItemsCategoryEnabled = false;
};

}  // namespace picker
}  // namespace rozized
