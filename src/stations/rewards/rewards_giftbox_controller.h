#pragma once

#include "save/components/savable_component.h"

namespace engine {
class ParticleEmitter;
}

namespace rozized {

class ClickHandler;
class ItemDraggable;
class RewardsContainerSO;
class RewardsListSO;

struct RewardsGiftboxSaveData {
    static void Describe(engine::Type<RewardsGiftboxSaveData>& type);

    std::string RewardContainerId;
};

/// A gift from the rewards station. A tap bursts it into the items of its reward, wherever it has been carried.
class RewardsGiftboxController : public engine::Component, public SavesState<RewardsGiftboxSaveData> {
public:
    static void Describe(engine::Type<RewardsGiftboxController>& type);

    void AddRewardContainer(const RewardsContainerSO& container);
    const std::string& RewardContainerId() const { return rewardContainerId; }

protected:
    RewardsGiftboxSaveData CaptureState() override { return {rewardContainerId}; }
    /// An id given before the record was read wins.
    void RestoreState(const RewardsGiftboxSaveData& state) override;

private:
    void OnCreate() override;
    void Open();
    void UnpackRewardItems();

    engine::Ref<engine::Entity> spawnPosBotLeft, spawnPosTopRight;
    float scaleOutDuration = 0.3f;
    engine::Ease boxScaleOutCurve = engine::Ease::InBack;
    float itemScaleInDuration = 0.4f;
    engine::Ease itemScaleInCurve = engine::Ease::OutBack;
    engine::Ref<ItemDraggable> selfItem;
    engine::Ref<ClickHandler> clickHandler;
    engine::Template<engine::ParticleEmitter> unboxParticles;
    /// Where the box finds its contents, so that it opens in any location.
    engine::Ref<RewardsListSO> rewardsList;
    std::string rewardContainerId;
};

}  // namespace rozized
