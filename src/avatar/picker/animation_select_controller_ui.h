#pragma once

#include "items/avatars/animation_data.h"

namespace rozized {

class AnimationCategoryButton;
class AnimationController;
class AnimationPlaceholder;
class ArrowButton;
class PagesController;
namespace picker {
class CategoriesController;
}

enum class SelectionUIState { Clickable, PlayingCloseAnimation, PlayingOpenAnimation };

/// The wheel that opens around a tapped avatar: the animations of one category as bubbles on an arc, five to a page.
/// It is kept up to date while it is closed, too.
class AnimationSelectControllerUI : public engine::Component {
public:
    static constexpr int MAX_ANIM_PLACEHOLDERS_COUNT = 5;
    static constexpr float ANIMATION_SELECTION_SCALE = 1.05f;
    /// No part of the open wheel lies further from its middle, in world units.
    static constexpr float WHEEL_RADIUS = 7;

    static void Describe(engine::Type<AnimationSelectControllerUI>& type);

    void OpenAnimationSelection(float animDuration);
    void DisableAnimationSelection();
    bool IsOpen() const { return GetEntity().IsActiveSelf(); }
    SelectionUIState State() const { return state; }

    /// Lists the current category; `item` is the held item of an item category.
    void SetAnimationsData(AnimationCategory category, ItemDraggable* item);
    void OpenPage(bool moveRight, bool animated);
    void OpenNextPage() { TurnPage(true); }
    void OpenPrevPage() { TurnPage(false); }
    /// Colours the pose bubbles for a pose that has begun or ended.
    void UpdateAnimationIcon(const AnimationData& data, bool active);

    /// Brings the two item buttons in step with the hands.
    void UpdateItemsSlots();
    void UpdateItemCategoriesIcons(bool forceUpdate);
    void TryUpdateAnimationsSlotsOnItemRemoved(const ItemBase& removedItem);

    const AnimationList& Animations() const { return animations; }
    /// Those of the open page.
    std::span<const engine::Ref<AnimationPlaceholder>> Bubbles() const {
        return std::span(animationPlaceholders).first(animationCount);
    }
    /// Index 0 is straight up, and growing ones go clockwise.
    engine::Vec3 GetPositionByIndex(float index) const;
    AnimationController& GetAnimationController() const { return *animationController; }
    picker::CategoriesController& Categories() const { return *categoriesController; }
    PagesController& Pages() const { return *pagesController; }

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnValidate(engine::Problems& problems) override;

    void MoveIntoView();
    void TurnPage(bool moveRight);
    void SlideBubbles(float steps, bool moveRight);
    void LayOutBubbles(bool fromLeftToRight, bool animated);
    void LayOutArrows();
    float StartOffset() const { return static_cast<float>(1 - animationCount) / 2; }
    std::vector<ItemDraggable*> ItemsWithAnimations() const;
    bool IsOnAButton(const ItemBase& item) const;
    /// Empties a button whose item is no longer held; false when it is.
    bool TryResetItemSlot(std::span<ItemDraggable* const> held, AnimationCategoryButton& button);
    void TryUpdateAnimationSlots(AnimationData& stopped);

    engine::Ref<AnimationController> animationController;
    engine::Ref<picker::CategoriesController> categoriesController;
    engine::Ref<PagesController> pagesController;
    float radius = 1;
    /// The steps into which a full turn is divided.
    float snapPositionsCount = 10;
    std::vector<engine::Ref<AnimationPlaceholder>> animationPlaceholders;
    /// For a page of one bubble, of two, and so on.
    std::vector<engine::Ref<engine::Entity>> animationsBackgrounds;
    /// Left, then right.
    std::vector<engine::Ref<ArrowButton>> arrows;
    std::vector<engine::Ref<AnimationCategoryButton>> itemCategoriesButtons;

    AnimationList animations;
    int animationCount = 0;
    engine::Tween pageTurn;
    engine::Tween scaling;
    SelectionUIState state = SelectionUIState::Clickable;
};

}  // namespace rozized
