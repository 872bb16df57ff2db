#pragma once

#include "items/model/delayed_action.h"

namespace rozized {

class ActionGardenPlantStage;
struct PlantSpotData;

/// A garden spot that tells the garden when it is watered.
class ActionWateringPotReceive : public ActionBase {
public:
    static void Describe(engine::Type<ActionWateringPotReceive>& type);

    bool CanInteractWith(ItemBase& item) override;
    void StartAction(ItemBase& item) override;
    void StopAction(ItemBase&) override {}

    /// The spot takes no water before this, nor after Reset.
    void InjectSpotData(std::shared_ptr<PlantSpotData> data);
    void Reset();
    bool CanReceiveWater() const;

    engine::Event<PlantSpotData&> WateringPotReceived;

private:
    engine::Ref<ActionGardenPlantStage> actionGardenPlantStage;
    std::shared_ptr<PlantSpotData> plantSpotData;
    bool initialized = false;
};

/// A watering can: it waters a spot that it is held over for a moment.
class ActionWateringPotProvideAfterTime : public DelayedAction {
public:
    static constexpr float START_ACTION_TIME = 0.5f;

    ActionWateringPotProvideAfterTime() : DelayedAction(START_ACTION_TIME) {}

    /// Unlike other actions, this one starts as soon as it answers yes.
    bool CanInteractWith(ItemBase& item) override;
    static bool HasNeededAction(const ItemBase& item);

private:
    void PerformWith(ItemBase& item) override;
};

}  // namespace rozized
