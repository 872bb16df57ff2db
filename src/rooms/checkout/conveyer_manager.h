#pragma once

#include <deque>

#include "avatar/animation/checkout_belt.h"
#include "platform/scene/singleton_behaviour.h"
#include "platform/tween/tween.h"

namespace engine {
class Playback;
class SortingGroup;
}  // namespace engine

namespace rozized {

class AnimationController;
class AnimationData;
class AvatarItemsController;
class CashRegisterItemScanning;
class ConveyerPlacementController;
class ItemBase;
class ItemsContainer;
class OrderController;

/// The checkout: an avatar put behind the counter takes the items off the near belt one by one, scans them and throws
/// them onto the far belt. The cashier's checkout animation calls the four steps below through its events.
class ConveyerManager : public engine::SingletonBehaviour<ConveyerManager>, public ICheckoutBelt {
public:
    static constexpr float SPEED_MULTIPLIER = 0.5f;
    static constexpr float MAX_THROW_POWER = 2.5f;
    static constexpr float MAX_ANIMATION_TIMESCALE = 1.9f;
    /// Lowest and highest local y at which a thrown item lands on the far belt.
    static constexpr engine::Vec2 LEFT_CONVEYER_Y_RANGE{4.1f, 5.1f};

    static void Describe(engine::Type<ConveyerManager>& type);

    bool IsConveyerActive() const override { return isConveyerActive || !itemsList.empty(); }
    void TakeItemRight() override;
    void TakeItemLeft() override;
    void ScanItem() override;
    void DropItemLeft() override;
    void OnItemsRemovedFromHands() override;

    ItemBase* SelectedItem() const { return selectedItem; }
    float ThrowPower() const { return throwPower; }
    float CurrentAnimationTimescale() const { return currentAnimationTimescale; }

private:
    void OnCreate() override;
    void OnDestroy() override;

    void OnCharacterPlaced(ItemBase& avatar);
    void OnCharacterRemoved(ItemBase& avatar);
    void OnHandItemPlaced(ItemBase& item);
    void OnItemRemoved(ItemBase& item);
    void OnOrderChangedAction(int order);
    void OnTargetReachedPlacementSideAction(ItemBase& item);
    void SetHandSortingOrder();
    void WatchHands(bool watch);
    void TryTakeNextItem();
    void StartConveyerAnimation();
    void ConveyerAnimationCompleted(engine::Playback& entry);
    void ClearSelection();
    bool IsInContainer(const ItemBase& item, const ItemsContainer* container) const;
    bool IsInLeftHand(const ItemBase& item) const;
    bool IsInRightHand(const ItemBase& item) const;

    engine::Ref<ConveyerPlacementController> conveyerPlacementControllerR, conveyerPlacementControllerL;
    engine::Ref<ItemsContainer> conveyerRightContainer, conveyerLeftContainer;
    engine::Ref<CashRegisterItemScanning> cashRegisterItemScanning;
    engine::Ref<AnimationData> conveyerAnimation;
    engine::Ref<ItemsContainer> behindCounterPlacement;
    engine::Ref<OrderController> orderController;
    engine::Ref<engine::SortingGroup> conveyerSortingOrder, separatorGlassSortingOrder;

    engine::Ref<AnimationController> animationController;
    engine::Ref<AvatarItemsController> avatarItemsController;
    engine::Ref<ItemBase> selectedItem;
    std::deque<engine::Ref<ItemBase>> itemsList;
    float throwPower = 0;
    std::unordered_map<engine::Ref<ItemBase>, engine::Tween> activeTweensDictionary;
    bool isConveyerActive = false;
    /// -1 until the first item of a run has set it.
    float currentAnimationTimescale = -1;
    std::weak_ptr<engine::Playback> currentEntry;
};

}  // namespace rozized
