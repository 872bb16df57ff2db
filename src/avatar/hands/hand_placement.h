#pragma once

#include "items/avatars/animation_data.h"
#include "items/avatars/avatar_body.h"
#include "items/placement/spot_placements.h"

namespace engine {
class BoneAnchor;
}

namespace rozized {

class IHandsAnimations;
class AvatarPlaceholder;
class SeekItemsManager;
enum class HandPlacementPivot;

/// One hand of an avatar, as a place to drop an item on.
class HandPlacement : public PlacementSpecificSpot, public IItemGrip {
public:
    static void Describe(engine::Type<HandPlacement>& type);

    bool CanInteractWith(ItemBase& item) override;
    /// A pet, or what the other arm carries with both hands, goes to the other hand.
    void StartAction(ItemBase& item) override;
    engine::Vec2 GetPlacePos(ItemDraggable& item) override;
    PlacementReactionData GetPlacementReactionData(float fallDistance, bool isAvatar) override;
    /// That of the hand's bone.
    float CustomScale() const override;

    AnimatedBodyPart GetAnimatedBodyPart() const { return bodyPart; }
    /// Where the item lies in the hand.
    engine::Vec2 GetItemOffset(ItemDraggable& item, HandPlacementPivot pivot);
    void FixItemScale(ItemBase& item) const;
    void FitToGrip(ItemBase& item) override;
    /// Takes the item, and eats or drinks it once it has arrived.
    void SetItemPos(ItemBase& item);

private:
    void OnCreate() override;
    void OnUpdate() override;
    BlockedPlacements Kind() const override { return BlockedPlacements::HandPlacement; }

    HandPlacement& HandFor(ItemBase& item);
    void OnItemPlacedInHand(ItemBase& item);
    void OnItemRemoved(ItemBase& item);
    void PlayAnimationOnItemPlaced(ItemBase& item);

    engine::Ref<IHandsAnimations> animationController;
    engine::Ref<AvatarPlaceholder> avatarPlaceholder;
    engine::Ref<engine::BoneAnchor> boneFollower;
    engine::Ref<HandPlacement> redirectHandPlacement;
    engine::Ref<SeekItemsManager> seekItemsManager;
    AnimatedBodyPart bodyPart = AnimatedBodyPart::LeftArm;

    float appliedScale = 1;
    /// On its way here from the mouth.
    engine::Ref<ItemBase> meal;
};

}  // namespace rozized
