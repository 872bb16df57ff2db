#pragma once

#include "items/drag/placing.h"
#include "items/model/action_block_placements.h"
#include "items/model/item_types.h"
#include "items/placement/placement_reaction_data.h"

namespace rozized {

class ItemDraggable;
class ItemsContainer;
class PlacementBounceSO;
class PlacementCurveSO;

/// The action of an item that receives a dropped item, which then glides to its place and bounces.
/// A kind says where that place is, and may add rules.
class PlacementBase : public ActionBase, public IRunningPlacement {
public:
    static void Describe(engine::Type<PlacementBase>& type);

    bool CanInteractWith(ItemBase& item) override;
    /// The item must be an ItemDraggable.
    void StartAction(ItemBase& item) override;
    /// Leaves the item where it is, and raises nothing.
    void StopAction(ItemBase& item) override;

    /// In the world.
    virtual engine::Vec2 GetPlacePos(ItemDraggable& item) = 0;
    virtual engine::Vec2 GetPlacementLocalPosition(ItemsContainer& container, engine::Vec2 targetPos, ItemBase& item);
    virtual ItemsContainer* GetItemsContainer(ItemDraggable&) { return objectContainer; }
    virtual PlacementReactionData GetPlacementReactionData(float fallDistance, bool isAvatar);
    virtual void FlipOrientation(bool isFlipped);
    /// The scale that the next item takes; -1 stands for 1.
    virtual float CustomScale() const { return customScale; }
    virtual void SetCustomScale(float scale) { customScale = scale; }

    ItemsContainer* Container() const { return objectContainer; }
    ItemRotation PlacementRotation() const { return placementRotation; }
    bool IsPlacementStillActive(const ItemBase& item) const;
    void StopPlacing(ItemDraggable& item) override;
    bool ContainsAnimation(AnimationName name) const;
    /// A higher arc slows the glide down in proportion.
    float GetSpeedMultiplier(const ItemDraggable& item, float distance, float xDist) const;
    bool BlockInteraction() const { return blockInteraction; }
    void SetBlockInteraction(bool block) { blockInteraction = block; }
    void SetModifyScale(bool modify) { modifyScale = modify; }

    /// After the bounce, in this order.
    engine::Event<ItemBase&> OnItemPlaced;
    engine::Event<ItemBase&> OnPlacementAnimationCompleted;

protected:
    void OnWire() override;
    void OnValidate(engine::Problems& problems) override;
    /// The name under which an item's ActionBlockPlacements knows this kind.
    virtual BlockedPlacements Kind() const { return BlockedPlacements::All; }
    /// `targetPos` is in the space of the item's parent.
    virtual engine::Routine PlaceToAvailablePosCoroutine(engine::Ref<ItemDraggable> item, engine::Vec2 targetPos);
    void FinishPlacement(ItemDraggable& item);

    bool useBounce = true;
    ItemRotation placementRotation = ItemRotation::Horizontal;
    bool limitItemCount = false;
    int maxCount = 0;
    bool allowAddAvatar = false;
    bool blockNonAvatar = false;
    bool blockByType = false;
    std::vector<ItemType> blockTypes;
    bool allowOnlyByType = false;
    std::vector<ItemType> allowTypes;
    std::vector<engine::Ref<AnimationData>> animationData;
    engine::Vec2 offset{};
    AvatarState characterState = AvatarState::Idle;
    bool useCustomPlaceCurve = false;
    engine::Ref<PlacementCurveSO> customPlaceCurve;
    bool useCustomPlaceBounce = false;
    engine::Ref<PlacementBounceSO> customPlaceBounce;
    engine::Ref<ItemsContainer> objectContainer;

private:
    struct PlacementInfo {
        engine::Ref<ItemsContainer> container;
        engine::RoutineHandle glide;
        engine::Tween scale;
        engine::Tween bounce;
    };

    bool AcceptsType(const ItemBase& item) const;
    bool LiesWithin(ItemBase& item) const;
    void PushOffBlockedTypes(ItemDraggable& item);
    void TweenScale(ItemDraggable& item);
    float ArcHeight(const ItemDraggable& item, float progress, float xDist) const;
    bool PlayBounceEffect(ItemDraggable& item, float distance);

    bool modifyScale = true;
    float customScale = -1;
    bool blockInteraction = false;
    engine::OrderedMap<engine::Ref<ItemBase>, PlacementInfo> activePlacements;
};

}  // namespace rozized
