#pragma once

#include "items/avatars/animation_data.h"

namespace engine {
class BoneAnchor;
}

namespace rozized {

class IHandsAnimations;
class IOutfit;
class AvatarPlaceholder;
class AvatarStateController;
class HandPlacement;
class HandPlacementSortingOrderController;
class ItemsContainer;
enum class HandPlacementPivot;

struct HandComponents {
    static void Describe(engine::Type<HandComponents>& type);

    AnimatedBodyPart hand = AnimatedBodyPart::LeftArm;
    engine::Ref<HandPlacementSortingOrderController> sortingOrderController;
    engine::Ref<HandPlacement> handPlacement;
    engine::Ref<ItemsContainer> handContainer;
    engine::Ref<engine::BoneAnchor> boneFollower;
};

/// An avatar's two hands and what it does with the things in them. Worn styling items with animations count as held.
class AvatarItemsController : public engine::Component {
public:
    static constexpr float DROP_OFFSET = 3;

    static void Describe(engine::Type<AvatarItemsController>& type);

    const HandComponents& LeftHand() const { return handComponents.at(0); }
    const HandComponents& RightHand() const { return handComponents.at(1); }
    /// The right one for anything but `LeftArm`.
    const HandComponents& Hand(AnimatedBodyPart part) const {
        return part == AnimatedBodyPart::LeftArm ? LeftHand() : RightHand();
    }
    ItemsContainer& LeftHandContainer() const { return *LeftHand().handContainer; }
    ItemsContainer& RightHandContainer() const { return *RightHand().handContainer; }
    HandPlacementSortingOrderController& LeftHandSortingGroup() const { return *LeftHand().sortingOrderController; }
    HandPlacementSortingOrderController& RightHandSortingGroup() const { return *RightHand().sortingOrderController; }
    AvatarPlaceholder& GetAvatarPlaceholder() const { return *avatarPlaceholder; }
    const std::string& DefaultItemSkinName() const { return defaultItemSkinName; }

    // What is held.

    bool HasItem() const { return !GetHeldItems().empty() || HasStylingItemAnimations(); }
    ItemBase* Pet() const { return pet; }
    bool HasPet() const { return pet; }
    bool HoldingItemWithTwoHands() const { return holdingItemWithTwoHands || HasPet() || HasStylingItemAnimations(); }
    /// The left hand's first.
    std::vector<ItemBase*> GetHeldItems() const;
    ItemDraggable* GetItemFromHand(AnimatedBodyPart bodyPart) const;
    bool IsItemInHandHasAnimations(AnimatedBodyPart bodyPart) const;
    /// The first held item that has this animation, or null.
    ItemBase* GetActiveItem(AnimationName animationName) const;

    // What is offered.

    AnimationList GetAvailableAnimationsFromItem(ItemBase& item, bool removeHiddenAnimations,
                                                 const AvatarStateController* stateController = nullptr) const;
    AnimationList GetAvailableItemsAnimations() const;
    bool IsItemsCategoryAvailable() const { return !GetAvailableItemsAnimations().empty(); }
    bool IsAnimationAvailable(AnimationName name) const { return FindAnimation(GetAvailableItemsAnimations(), name); }
    /// Whether any animation on offer has such a setting.
    template <class T>
    bool HasSettingOfType() const {
        return std::ranges::any_of(GetAvailableItemsAnimations(), &AnimationData::HasSettingOfType<T>);
    }
    /// The first of the item's animations with such a setting, or null.
    template <class T>
    static AnimationData* FindAnimationWithSetting(ItemBase& item) {
        return FindAnimationOf(item, &AnimationData::HasSettingOfType<T>);
    }
    /// The item animations that the avatar's seat or station has asked for.
    const AnimationList& PlacementAnimationData() const { return placementAnimationData; }
    void SetPlacementAnimationData(AnimationList animations) { placementAnimationData = std::move(animations); }

    // Taking.

    void AddItemToHand(ItemDraggable& item, AnimatedBodyPart hand);
    ItemDraggable& InstantiateItemInHand(const engine::Template<ItemDraggable>& source, AnimatedBodyPart hand);
    static void FixItemPositionInHand(ItemBase* item, HandPlacementPivot pivot);
    /// By the item's own pivot.
    static void FixItemPositionInHand(ItemBase* item);
    void SwitchItemsHands(AnimationData& data);
    void TryMoveItemToCorrectHand(AnimationData& data);
    /// Binds the item in the animation's hand to the animation.
    void TryCacheItem(AnimationData& data);

    // Letting go. Only the three that drop also stop the item animation.

    void RemoveItemFromHand(ItemBase* item);
    void RemoveItemsFromHand(const std::vector<ItemBase*>& items);
    void RemoveItemsFromHand(AnimatedBodyPart bodyPart);
    void RemoveAllHeldItems() { RemoveItemsFromHand(GetHeldItems()); }
    void DropHeldItems();
    /// Drops what is carried in the arms, if the chosen animation needs them.
    void TryDropBigItem(const AnimationData& chosen);
    void TryDropBigItems();
    /// For an item that was taken out of its hand without the container's event.
    void OnItemRemovedSilently();
    /// Call before destroying or replacing a held item: the hands will not react to its leaving.
    void IgnoreRemovalOf(ItemBase& item);

    // Worn styling items.

    void AddStylingItemData(const std::string& itemId, const AnimationList& animations);
    void RemoveStylingData(const std::string& itemId) { stylingItemsAnimations.Remove(itemId); }
    void RemoveStylingItemsWithAnimations();
    bool HasStylingItemAnimations() const { return !stylingItemsAnimations.empty(); }
    AnimationList GetStylingItemsAnimations() const;

    void EnableBoneFollowers(bool enable);
    void EnableRotationFollowing(bool enable);
    void PlayPetHoldAnimation();
    static void TryStopItemSkeletalAnimation(ItemBase& item);

private:
    void OnCreate() override;
    void OnValidate(engine::Problems& problems) override;
    void OnUpdate() override;
    void OnItemPlaced(ItemBase& item, const HandComponents& hand);
    void OnItemRemoved(ItemBase& item);
    engine::Routine StraightenNextFrame(engine::Ref<ItemBase> item);
    void StopAnimationThatNeeds(ItemBase& removed);
    void RemoveAnimationSkins(ItemBase& removed);
    void MoveToHand(const std::vector<ItemBase*>& items, const HandComponents& from, const HandComponents& to);
    void ForgetUnwornStylingItems();
    void DropAndStopAnimation(const std::vector<ItemBase*>& items);
    static AnimationData* FindAnimationOf(ItemBase& item, bool (AnimationData::*test)() const);

    engine::Ref<IOutfit> attachmentsHandler;
    engine::Ref<IHandsAnimations> animationController;
    engine::Ref<AvatarPlaceholder> avatarPlaceholder;
    /// Left, then right.
    std::vector<HandComponents> handComponents;
    std::string defaultItemSkinName;
    /// How the avatar stands with nothing, with something in the left hand, in the right one, and in both.
    std::vector<engine::Ref<AnimationData>> idleAnimations;

    AnimationList placementAnimationData;
    engine::Ref<ItemBase> pet;
    bool holdingItemWithTwoHands = false;
    engine::Ref<const AnimationData> shownIdle;
    engine::OrderedMap<std::string, AnimationList> stylingItemsAnimations;
    std::vector<engine::Ref<ItemBase>> ignoreRemovedItems;
};

}  // namespace rozized
