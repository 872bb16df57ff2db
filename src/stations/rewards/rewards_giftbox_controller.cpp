/*
 * Opens a gift box into the items of its reward. The box carries only a container id, which is
 * saved with it and looked up in rewardsList when it is opened. A click runs Open, which spawns
 * the items from the box's position towards spread-out targets and then removes the box. The id
 * has to be set before that click, either by AddRewardContainer or from a restored record.
 */
#include "stations/rewards/rewards_giftbox_controller.h"

#include "foundation/logging/log.h"
#include "items/colliders/item_colliders.h"
#include "items/drag/item_draggable.h"
#include "items/model/click_handler.h"
#include "platform/particles/particle_emitter.h"
#include "stations/rewards/rewards_lists.h"
#include "stations/unboxing.h"

namespace rozized {

using namespace engine;

ENGINE_REGISTER(RewardsGiftboxController);

void RewardsGiftboxSaveData::Describe(Type<RewardsGiftboxSaveData>& type) {
    // The key is the name under which the id stands in the record, so changing it would cut boxes
    // already saved off from their reward.
    type.Field("<RewardContainerId>k__BackingField", &RewardsGiftboxSaveData::RewardContainerId);
}

void RewardsGiftboxController::Describe(Type<RewardsGiftboxController>& type) {
    using Self = RewardsGiftboxController;
    type.Field("spawnPosBotLeft", &Self::spawnPosBotLeft).Required();
    type.Field("spawnPosTopRight", &Self::spawnPosTopRight).Required();
    type.Field("scaleOutDuration", &Self::scaleOutDuration);
    type.Field("boxScaleOutCurve", &Self::boxScaleOutCurve);
    type.Field("itemScaleInDuration", &Self::itemScaleInDuration);
    type.Field("itemScaleInCurve", &Self::itemScaleInCurve);
    type.Field("selfItem", &Self::selfItem).Required().Wire(Wiring::Parents);
    type.Field("clickHandler", &Self::clickHandler).Required().Wire(Wiring::Children);
    type.Field("unboxParticles", &Self::unboxParticles);
    type.Field("rewardsList", &Self::rewardsList).Required();
    type.Field("rewardContainerId", &Self::rewardContainerId);
}

void RewardsGiftboxController::AddRewardContainer(const RewardsContainerSO& container) {
    rewardContainerId = container.Id();
}

void RewardsGiftboxController::RestoreState(const RewardsGiftboxSaveData& state) {
    if (rewardContainerId.empty()) rewardContainerId = state.RewardContainerId;
}

void RewardsGiftboxController::OnCreate() {
    clickHandler->OnClick.Add(WhileEnabled(this), &RewardsGiftboxController::Open);
}

void RewardsGiftboxController::Open() {
    Log::Message("Unpack box! Packed item container id: " + rewardContainerId, this);
    Unboxing unboxing(*selfItem);
    // Comes before RemoveBox, because the items take their start point from selfItem, which is the
    // box itself.
    UnpackRewardItems();
    unboxing.RemoveBox(scaleOutDuration, boxScaleOutCurve, unboxParticles);
}

void RewardsGiftboxController::UnpackRewardItems() {
    const RewardsContainerSO* container = rewardsList->GetItemByID(rewardContainerId);
    if (!container) {
        return Log::Error("RewardsContainer with id " + rewardContainerId + " not found!", this);
    }
    if (container->RewardItems().empty()) {
        return Log::Error("RewardsContainer with id " + rewardContainerId + " has no items!", this);
    }
    std::vector<ItemDraggable::Template> templates;
    for (const RewardsItemSO* reward : container->RewardItems()) {
        // Empty entries and items that do not load are left out here, so the spacing below counts
        // only what will really appear.
        if (reward && reward->RewardItem()) templates.emplace_back(reward->PrefabName());
    }
    // Sorts by collider height, so the shortest item gets the lowest target. Items of equal height
    // keep the order of the container.
    std::ranges::stable_sort(
        templates, {}, [](const ItemDraggable::Template& item) { return item->GetBoundsCollider().GetSize(true).y; });

    const Vec3 bottomLeft = spawnPosBotLeft->Position();
    const Vec3 topRight = spawnPosTopRight->Position();
    // The height is divided by the number of items, not by the gaps between them, so the top edge
    // stays free: from 0 to 3 with three items the step is 1 and the targets lie at 0, 1 and 2.
    const float step = (topRight.y - bottomLeft.y) / static_cast<float>(templates.size());
    const Vec2 start = selfItem->Position();
    for (std::size_t i = 0; i < templates.size(); ++i) {
        const Vec2 target{Random::Range(bottomLeft.x, topRight.x), bottomLeft.y + static_cast<float>(i) * step};
        ItemDraggable& item = ItemDraggable::InstantiateItemAtTargetPos(templates[i], start, target);
        Unboxing::GrowIn(item, itemScaleInDuration, itemScaleInCurve);
    }
}

}  // namespace rozized
