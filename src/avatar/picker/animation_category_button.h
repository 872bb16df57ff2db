#pragma once

#include "foundation/ui/sprite_button.h"
#include "items/avatars/animation_data.h"

namespace rozized {

class AnimationSelectControllerUI;

/// Opens one category of the picker. An item button shows the held item as its picture.
class AnimationCategoryButton : public SpriteButton {
public:
    static void Describe(engine::Type<AnimationCategoryButton>& type);

    AnimationCategory GetCategory() const { return category; }
    ItemDraggable* GetItemDraggable() const { return itemDraggable; }
    /// The copy of the held item that stands in for the button's own picture, or null.
    engine::Entity* GetItemPicture() const { return itemPicture; }

    void OpenPage(bool animated);
    /// Lends the held item to the animations of its page.
    void OnCategoryOpened();
    void SetCategoryActive(bool active);
    void SetActivePartByID(AnimatedBodyPart part, bool active);
    void SetPoseIndicators(bool full, bool lower, bool upper);
    /// Shows the held item as the button's picture, and its page anew if that is open.
    void UpdateItemIcon(ItemDraggable& item, bool force);
    /// The button's own picture again, with no item.
    void ResetItemIcon();
    /// As ResetItemIcon, and the button goes to the end of the row, where a smaller grid hides it first.
    void ResetIcon();

private:
    void OnCreate() override;
    void OnTapped();
    void ShowItem(ItemDraggable& item);
    void RemoveItemPicture();

    AnimationCategory category = AnimationCategory::Emote;
    engine::Ref<engine::Entity> selectedFrame;
    engine::Ref<engine::Entity> icon;
    /// For the upper body, and for the lower one if there are two.
    std::vector<engine::Ref<engine::Entity>> activePartsIndicators;
    engine::Ref<AnimationSelectControllerUI> selectionController;

    AnimatedBodyPart lastAnimatedPart = AnimatedBodyPart::Full;
    engine::Ref<ItemDraggable> itemDraggable;
    engine::Ref<engine::Entity> itemPicture;
};

}  // namespace rozized
