#pragma once

#include "avatar/definitions/animation_data.h"
#include "foundation/ui/sprite_button.h"

namespace rozized {

class AnimationSelectControllerUI;

/// Opens one category of the picker. An item button shows the held item as its picture.
class AnimationCategoryButton : public SpriteButton {
public:
    static void Describe(engine::Type<AnimationCategoryButton>& type);

    AnimationCategory GetCategory() const { return category; }
    ItemDraggable* GetItemDraggable() const { return itemDraggable; }

    void OpenPage(bool animated);
    void SetCategoryActive(bool active);
    void SetActivePartByID(AnimatedBodyPart part, bool active);
    void SetPoseIndicators(bool full, bool lower, bool upper);
    /// Null brings the button's own picture back.
    void UpdateItemIcon(ItemDraggable* item, bool force);

private:
    void OnCreate() override;
    void OnTapped();
    void ShowItem(ItemDraggable& item);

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
