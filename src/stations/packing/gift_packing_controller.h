#pragma once

#include "items/model/item_base.h"
#include "platform/engine.h"
#include "stations/packing/packing_paper_data_so.h"

namespace engine {
class BoneAnchor;
class ParticleEmitter;
struct ClipEvent;
class Playback;
}  // namespace engine

namespace rozized {

class AnimationsController;
class ItemBase;
class ItemDraggable;
class ItemsContainer;
class PlacementPackingArea;
class PlacementPackingPaperRack;

/// The spot that a packed gift is sent from, which the sending station answers.
class ISendingSpot {
public:
    virtual ~ISendingSpot() = default;
    virtual bool IsSendingSpotAvailable() const = 0;
    /// Unblocking waits for a running sending.
    virtual void SetPlacementBlock(bool block) = 0;
    virtual void PlaceGift(ItemDraggable& gift) = 0;
};

/// The packing robot: it wraps whatever is put on its spot in the rack's paper, and carries the gift to the sending
/// station. What carries the packing blocker is thrown back.
class GiftPackingController : public engine::Component {
public:
    struct DropOffAnimData {
        static void Describe(engine::Type<DropOffAnimData>& type);

        PackingPaperDataSO::Size Size = PackingPaperDataSO::Size::Small;
        std::string AnimName;
    };

    static void Describe(engine::Type<GiftPackingController>& type);

    /// Carries a wrapped gift that waits on the spot over, once the sending spot is free.
    void StartDropOffSequenceIfCan();
    ItemBase* GetCurrentItem() const;
    /// The nearest in width and height; the first of equally near ones.
    static std::size_t ChooseBox(engine::Vec2 itemSize, const std::vector<engine::Vec2>& boxSizes);

    bool IsPacking() const { return isPacking; }
    bool IsDroppingOff() const { return isDroppingOff; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnItemPlaced(ItemBase&) { TryStartPacking(); }
    void OnSkeletonEvent(engine::Playback&, const engine::ClipEvent& event);
    void TryStartPacking();
    void Idle();
    void Wrap(ItemBase& item);
    void FinishWrapping(ItemBase& item);
    void Refuse(ItemBase& item, ItemBase::DisableState before);
    void DropOff(ItemDraggable& box);
    void FinishDropOff();
    void ResetFollower();
    void SendAnalytics(const ItemBase& item) const;

    engine::Ref<ItemsContainer> packingItemsContainer;
    engine::Ref<PlacementPackingArea> packingPlacement;
    engine::Ref<engine::Entity> throwNonPackableTargetPos;
    engine::Ref<PlacementPackingPaperRack> packingPaperRack;
    engine::Ref<engine::Entity> leftHandTransform;
    engine::Ref<engine::ParticleEmitter> packingParticles;
    engine::Ref<AnimationsController> animControl;
    /// Carries the spot's items along with the robot's arm while it is enabled.
    engine::Ref<engine::BoneAnchor> boxBoneFollower;
    std::vector<engine::Template<ItemDraggable>> giftPrefabs;
    engine::Ref<ISendingSpot> sendingStationController;
    std::string startAnim, packAnim, throwNonPackableAnim;
    std::vector<std::string> idleAnims;
    std::vector<DropOffAnimData> dropOffAnims;
    std::string pickupPaperEvent, destroyPaperEvent, throwNonPackableEvent, pickupBoxEvent, dropBoxEvent;

    bool isPacking = false;
    bool isDroppingOff = false;
    std::string packingSoundId;
    engine::Ref<engine::Entity> packingPaper;
    engine::Vec3 initialBoxBoneFollowerPos{0};
};

}  // namespace rozized
