#pragma once

#include "avatar/animation/avatars_bar_drag.h"
#include "dressup/roster/avatar_roster.h"
#include "items/saving/avatars_bar.h"
#include "platform/scene/singleton_behaviour.h"

namespace rozized {

class AvatarsContainer;
class AvatarSlotPlacement;
class ItemsSelectionSlot;
class SavableAvatarSelectionSlot;
class SavableStaticContainer;
class SelectionBarController;

/// Builds what the selection bar holds, the avatars area and the suitcase's shelves, to fit the screen.
class AvatarSelectionManager : public engine::SingletonBehaviour<AvatarSelectionManager>,
                               public IAvatarsBar,
                               public IAvatarsBarDrag {
public:
    static constexpr const char* SELECTED_AVATAR_KEY = AvatarRoster::SELECTED_AVATAR_KEY;
    static constexpr const char* EXISTING_AVATARS_COUNT_KEY = AvatarRoster::EXISTING_AVATARS_COUNT_KEY;
    static constexpr int ITEMS_ROWS = 2;
    static constexpr const char* ITEM_SLOT = "items_slot_";
    static constexpr float HIDE_ITEMS_DISTANCE = 20;

    static void Describe(engine::Type<AvatarSelectionManager>& type);

    AvatarsContainer& GetAvatarsContainer() const { return *avatarsContainer; }
    AvatarSlotPlacement& GetAvatarSlotPlacement() const;
    SelectionBarController& GetSelectionBarController() const { return *selectionBarController; }
    SavableAvatarSelectionSlot& SavableAvatarsSlot() const;
    /// Their ids are the same in every location, and so is what they hold.
    std::vector<SavableStaticContainer*> SavableItemsSlots() const;
    engine::Vec2 AvatarScale() const { return avatarScale; }

    SavableStaticContainer& AvatarsSlot() const override;
    std::vector<SavableStaticContainer*> ItemShelves() const override { return SavableItemsSlots(); }

    /// For the bar to call once it knows the height of the suitcase.
    void SizeShelves(float itemsContainerHeight);
    /// Also calls off a slide that is under way.
    void ShowUpItemsSelection();
    void ShowInsideItems(bool show);
    /// Slides the shelves away, and then hides them with the avatars area.
    void HideDownItemsSelection(float speed);
    bool IsTweening() const { return slide.IsRunning(); }

    bool IsShowingAvatars() const override;
    void CloseUpBehind(IAvatarState& dragged) override;

private:
    void OnCreate() override;
    void CreateAvatarsContainer();
    void CreateShelves();
    void SetShelvesY(float y);
    void SetContentActive(bool active);

    engine::Template<AvatarsContainer> avatarsContainerPrefab;
    engine::Template<ItemsSelectionSlot> itemsContainerPrefab;
    engine::Ref<engine::Entity> itemsContainerParent;
    engine::Ref<SelectionBarController> selectionBarController;
    engine::Ref<engine::Entity> bottomRow, topRow;

    engine::Ref<AvatarsContainer> avatarsContainer;
    std::vector<engine::Ref<ItemsSelectionSlot>> shelves;
    float itemsWidth = 0;
    engine::Vec2 avatarScale{1};
    engine::Tween slide;
};

}  // namespace rozized
