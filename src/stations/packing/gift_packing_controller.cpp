/*
 * Runs the packing robot as a small state machine on two flags, isPacking and isDroppingOff, of
 * which at most one is set. An item on the spot is wrapped, thrown back or, if it is a gift
 * already, carried to the sending spot. Completion callbacks of the animations move the robot from
 * stage to stage, while named clip events in between handle the paper sheet, the throw and the
 * box. Each route clears its flag before it calls Idle, which returns while either flag is set.
 */
#include "stations/packing/gift_packing_controller.h"

#include "actions/markers/marker_actions.h"
#include "analytics/events/zent_beacon_wrapper.h"
#include "foundation/animation/animations_controller.h"
#include "foundation/sound/sound_manager.h"
#include "items/colliders/item_colliders.h"
#include "items/drag/item_draggable.h"
#include "items/model/items_container.h"
#include "platform/particles/particle_emitter.h"
#include "platform/skeleton/bone_anchor.h"
#include "stations/packing/packing_box_controller.h"
#include "stations/packing/packing_paper_actions.h"
#include "stations/packing/packing_placements.h"

namespace rozized {

using namespace engine;
using Size = PackingPaperDataSO::Size;

ENGINE_REGISTER(GiftPackingController);

void GiftPackingController::DropOffAnimData::Describe(Type<DropOffAnimData>& type) {
    type.Field("Size", &DropOffAnimData::Size);
    type.Field("AnimName", &DropOffAnimData::AnimName);
}

void GiftPackingController::Describe(Type<GiftPackingController>& type) {
    using Self = GiftPackingController;
    type.Field("packingItemsContainer", &Self::packingItemsContainer).Required();
    type.Field("packingPlacement", &Self::packingPlacement).Required();
    type.Field("throwNonPackableTargetPos", &Self::throwNonPackableTargetPos).Required();
    type.Field("packingPaperRack", &Self::packingPaperRack).Required();
    type.Field("leftHandTransform", &Self::leftHandTransform).Required();
    // Optional, unlike the other references here, so each use checks it first.
    type.Field("packingParticles", &Self::packingParticles);
    type.Field("animControl", &Self::animControl).Required().Wire(Wiring::Children);
    type.Field("boxBoneFollower", &Self::boxBoneFollower).Required();
    type.Field("giftPrefabs", &Self::giftPrefabs).Required();
    type.Field("sendingStationController", &Self::sendingStationController).Required();
    type.Field("startAnim", &Self::startAnim);
    type.Field("packAnim", &Self::packAnim);
    type.Field("throwNonPackableAnim", &Self::throwNonPackableAnim);
    type.Field("idleAnims", &Self::idleAnims);
    type.Field("dropOffAnims", &Self::dropOffAnims);
    // OnSkeletonEvent compares these five names with the events of the running clip; a name that
    // no clip raises leaves its step undone.
    type.Field("pickupPaperEvent", &Self::pickupPaperEvent);
    type.Field("destroyPaperEvent", &Self::destroyPaperEvent);
    type.Field("throwNonPackableEvent", &Self::throwNonPackableEvent);
    type.Field("pickupBoxEvent", &Self::pickupBoxEvent);
    type.Field("dropBoxEvent", &Self::dropBoxEvent);
    type.Method("IsPacking", &Self::IsPacking);
    type.Method("IsDroppingOff", &Self::IsDroppingOff);
}

// Compares sizes by the length of their difference, so the nearest box may be smaller than the
// item. For an item of 2 x 1 and boxes of 1 x 1, 2 x 2 and 4 x 4 the distances are 1, 1 and about
// 3.6; the strict comparison keeps index 0. An empty list gives 0 as well, so a caller that
// indexes with the result needs at least one box.
std::size_t GiftPackingController::ChooseBox(Vec2 itemSize, const std::vector<Vec2>& boxSizes) {
    std::size_t best = 0;
    for (std::size_t i = 1; i < boxSizes.size(); ++i) {
        if (glm::length(itemSize - boxSizes[i]) < glm::length(itemSize - boxSizes[best])) best = i;
    }
    return best;
}

void GiftPackingController::OnCreate() {
    // Read before the follower is first enabled here, as this is the rest position that later
    // resets return to.
    initialBoxBoneFollowerPos = boxBoneFollower->GetEntity().LocalPosition();
    boxBoneFollower->SetEnabled(false);
}

void GiftPackingController::OnEnable() {
    packingItemsContainer->OnItemPlaced.Add(this, &GiftPackingController::OnItemPlaced);
    animControl->AddEventHandleCallback(
        this, [this](Playback& playback, const ClipEvent& event) { OnSkeletonEvent(playback, event); });
}

void GiftPackingController::OnDisable() {
    packingItemsContainer->OnItemPlaced.Remove(this, &GiftPackingController::OnItemPlaced);
    animControl->RemoveEventHandleCallback(this);
}

void GiftPackingController::OnStart() {
    // Takes up an item that is on the spot already, without a placement event. If that starts any
    // work, the Idle below returns at once.
    TryStartPacking();
    Idle();
}

ItemBase* GiftPackingController::GetCurrentItem() const {
    // With several items on the spot the first one counts; the others are ignored.
    const std::vector<ItemBase*> items = packingItemsContainer->GetItemsCopy();
    return items.empty() ? nullptr : items.front();
}

// Entry for each placed item, and for one found at the start. Returns without effect while the
// robot is busy or the spot is empty.
void GiftPackingController::TryStartPacking() {
    if (isPacking || isDroppingOff) return;
    ItemBase* item = GetCurrentItem();
    if (!item) return;
    // A gift box is not wrapped again, but carried over to the belt.
    if (item->GetEntity().GetComponentInChildren<PackingBoxController>()) return StartDropOffSequenceIfCan();
    isPacking = true;
    packingPlacement->SetBlockInteraction(true);
    // Must be read before the item is disabled, or Refuse would give the disabled state back to
    // it.
    const auto before = item->GetDisableState();
    item->SetDisableState(ItemDisableType::DisableBoth);
    if (item->HasActionOfType<ActionBlockPacking>()) return Refuse(*item, before);
    Wrap(*item);
}

// Keeps itself going: each clip plays once and its completion picks the next at random. The chain
// stops when a flag is set or there are no idle clips, so whoever clears a flag has to call this
// again.
void GiftPackingController::Idle() {
    if (isPacking || isDroppingOff || idleAnims.empty()) return;
    const std::string& anim = idleAnims[Random::Range(0, static_cast<int>(idleAnims.size()))];
    animControl->SetAnimation(anim, 0).SetLoop(false).SetOnComplete(this, [this] { Idle(); });
}

void GiftPackingController::Wrap(ItemBase& item) {
    SoundManager::PlaySoundSpatial(AudioClipName::SFX_PackingRobotPaperRip, GetEntity());
    // Ends a loop that may be left from an earlier packing before its id is overwritten, since the
    // id is what the loop is stopped by.
    SoundManager::StopSound(packingSoundId);
    packingSoundId =
        SoundManager::PlaySoundSpatial(AudioClipName::SFX_PackingRobotPack, GetEntity()).SetLoop(true).Id();
    // Two clips run in turn, and the item is held as a Ref because it may be gone by the end of
    // them. The second callback tests it and either finishes the gift or just frees the robot.
    animControl->SetAnimation(startAnim, 0).SetOnComplete(this, [this, wrapped = Ref(&item)] {
        if (packingParticles) packingParticles->Play();
        animControl->SetAnimation(packAnim, 0).SetOnComplete(this, [this, wrapped] {
            if (wrapped) return FinishWrapping(*wrapped);
            // What lay there was taken away meanwhile.
            if (packingParticles) packingParticles->Stop();
            packingPlacement->SetBlockInteraction(false);
            SoundManager::StopSound(packingSoundId, 0.5f);
            isPacking = false;
            Idle();
        });
    });
}

void GiftPackingController::FinishWrapping(ItemBase& item) {
    if (packingParticles) packingParticles->Stop();
    packingPlacement->SetBlockInteraction(false);
    SoundManager::StopSound(packingSoundId, 0.5f);
    packingSoundId.clear();
    // Lifts the disabling from TryStartPacking before the box takes over the item's parameters.
    // AddGiftItem disables the item again once it is inside.
    item.RestorePreviousDisableState();
    // The paper is read at the end of the wrapping, so a roll exchanged meanwhile decides the
    // look. It may be null, which leaves the box as its prefab has it.
    PackingPaperDataSO* paper = packingPaperRack->GetPackingPaperData();

    const auto* draggable = dynamic_cast<ItemDraggable*>(&item);
    // Anything but an ItemDraggable is measured as 1 x 1.
    const Vec2 itemSize = draggable ? draggable->GetBoundsCollider().GetSize(true) : Vec2(1);
    std::vector<Vec2> boxSizes;
    for (const auto& prefab : giftPrefabs) boxSizes.push_back(prefab->GetBoundsCollider().GetSize(true));
    const Template<ItemDraggable>& chosen = giftPrefabs[ChooseBox(itemSize, boxSizes)];

    ItemDraggable& box = ItemDraggable::InstantiateAndInheritParams(chosen, item);
    // Every gift prefab needs a PackingBoxController at or below its root. TryStartPacking also
    // tells a finished gift from an unwrapped item by it.
    box.GetEntity().GetComponentInChildren<PackingBoxController>()->AddGiftItem(item);
    if (auto* wrapping = box.GetActionOfType<ActionPackingPaperReceive>()) wrapping->ApplyPackingPaper(paper);
    // Held until the box is filled, so that a placement event during its creation could not start
    // another packing. It has to be cleared before Idle, which would return otherwise.
    isPacking = false;
    // With the sending spot taken, the gift stays here until StartDropOffSequenceIfCan is called
    // again.
    if (sendingStationController->IsSendingSpotAvailable()) {
        DropOff(box);
    } else {
        Idle();
    }
    SendAnalytics(item);
}

void GiftPackingController::Refuse(ItemBase& item, ItemBase::DisableState before) {
    // The item leaves the spot in mid-clip, at the throw event, but its earlier state returns at
    // the end of the clip. Until then the spot takes no interaction and isPacking keeps other work
    // out.
    animControl->SetAnimation(throwNonPackableAnim, 0).SetOnComplete(this, [this, thrown = Ref(&item), before] {
        // What was thrown back can be picked up again.
        if (thrown) thrown->RestoreDisableState(before);
        packingPlacement->SetBlockInteraction(false);
        isPacking = false;
        Idle();
    });
    SoundManager::PlaySoundSpatial(AudioClipName::SFX_PackingRobotPaperYeet, GetEntity());
}

void GiftPackingController::StartDropOffSequenceIfCan() {
    // Checks the flags itself, because it can be called from outside as well as from
    // TryStartPacking.
    if (isPacking || isDroppingOff || !sendingStationController->IsSendingSpotAvailable()) return;
    auto* box = dynamic_cast<ItemDraggable*>(GetCurrentItem());
    if (box && box->HasActionOfType<ActionPackingPaperReceive>()) DropOff(*box);
}

// Expects a box with ActionPackingPaperReceive, which gives the size that selects both clip and
// sound.
void GiftPackingController::DropOff(ItemDraggable& box) {
    isDroppingOff = true;
    packingPlacement->SetBlockInteraction(true);
    // Both ends are blocked for the whole carry, so that nothing takes the sending spot before the
    // drop event; FinishDropOff frees them.
    sendingStationController->SetPlacementBlock(true);
    const Size size = box.GetActionOfType<ActionPackingPaperReceive>()->BoxSize();
    const auto found = std::ranges::find(dropOffAnims, size, &DropOffAnimData::Size);
    animControl->SetAnimation(found == dropOffAnims.end() ? "" : found->AnimName, 0).SetOnComplete(this, [this] {
        FinishDropOff();
    });
    const AudioClipName sound = size == Size::Small    ? AudioClipName::SFX_PackingRobotDropOffSmall
                                : size == Size::Medium ? AudioClipName::SFX_PackingRobotDropOffMedium
                                                       : AudioClipName::SFX_PackingRobotDropOffLarge;
    SoundManager::PlaySoundSpatial(sound, GetEntity());
}

void GiftPackingController::FinishDropOff() {
    isDroppingOff = false;
    packingPlacement->SetBlockInteraction(false);
    // Repeats what the drop event does, which covers a clip that ends without raising it.
    ResetFollower();
    sendingStationController->SetPlacementBlock(false);
    Idle();
}

void GiftPackingController::ResetFollower() {
    // Disabled before it is moved, as an enabled follower goes along with the arm.
    boxBoneFollower->SetEnabled(false);
    boxBoneFollower->GetEntity().SetLocalPosition(initialBoxBoneFollowerPos);
}

void GiftPackingController::OnSkeletonEvent(Playback&, const ClipEvent& event) {
    if (event.name == pickupPaperEvent) {
        // Clears away a sheet still in the hand, so that there is one at most.
        if (packingPaper) Destroy(*packingPaper);
        Entity* sheet = packingPaperRack->GetPackingPaperGO();
        // A rack without a roll yields no sheet, and the robot goes on with an empty hand.
        if (!sheet) return;
        sheet->SetParent(leftHandTransform, Keep::LocalPose);
        // Puts the sheet at the hand's origin; the prefab's local rotation and scale stay.
        sheet->SetLocalPosition(Vec3(0));
        packingPaper = sheet;
    } else if (event.name == destroyPaperEvent) {
        if (packingPaper) Destroy(*packingPaper);
        packingPaper.Reset();
    } else if (event.name == throwNonPackableEvent) {
        if (auto* item = dynamic_cast<ItemDraggable*>(GetCurrentItem())) {
            item->FindPlacementAtTargetPos(item->Position(), throwNonPackableTargetPos->Position());
        }
    } else if (event.name == pickupBoxEvent) {
        boxBoneFollower->SetEnabled(true);
    } else if (event.name == dropBoxEvent) {
        boxBoneFollower->SetEnabled(false);
        // Hands the gift over while the follower is still where the arm let go. Moving the
        // follower home first would take the box back with it.
        if (auto* box = dynamic_cast<ItemDraggable*>(GetCurrentItem())) sendingStationController->PlaceGift(*box);
        boxBoneFollower->GetEntity().SetLocalPosition(initialBoxBoneFollowerPos);
    }
}

// Sends one event for packing in general and one named after the item's prefab; an item without a
// prefab name sends just the first.
void GiftPackingController::SendAnalytics(const ItemBase& item) const {
    ZentBeaconWrapper::SendOnceEvent({SubCategories::PACKING, Stats::ANY_ITEM_PACKED});
    if (const std::string name = item.PrefabName(); !name.empty()) {
        ZentBeaconWrapper::SendOnceEvent({SubCategories::PACKING, name + Stats::ITEM_PACKED_POSTFIX});
    }
}

}  // namespace rozized
