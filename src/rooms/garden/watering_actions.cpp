/*
 * Carries water from a can to the item growing in a spot. The can's interaction check starts its
 * delayed action, and PerformWith then calls StartAction on the target's receiver, which raises
 * WateringPotReceived with the injected spot. InjectSpotData has to come first, since an
 * uninitialized receiver refuses both the interaction and the water.
 */
#include "rooms/garden/watering_actions.h"

#include "actions/garden/planting_actions.h"
#include "rooms/garden/plant_spot_data.h"

namespace rozized {

using namespace engine;

ENGINE_REGISTER(ActionWateringPotReceive);
ENGINE_REGISTER(ActionWateringPotProvideAfterTime);

void ActionWateringPotReceive::Describe(Type<ActionWateringPotReceive>& type) {
    type.Base<ActionBase>();
    type.Field("actionGardenPlantStage", &ActionWateringPotReceive::actionGardenPlantStage);
}

bool ActionWateringPotReceive::CanInteractWith(ItemBase& item) {
    return initialized && item.HasActionOfType<ActionWateringPotProvideAfterTime>();
}

void ActionWateringPotReceive::StartAction(ItemBase&) {
    // Asked here because CanInteractWith does not check whether the plant can grow, and the
    // receiver may have been reset since the can began.
    if (!CanReceiveWater()) return;
    // A copy, since a listener may reset the spot.
    if (const auto spot = plantSpotData) {
        WateringPotReceived.Raise(*spot);
    } else {
        LogError("Initialized, but plantSpotData is null", this);
    }
}

void ActionWateringPotReceive::InjectSpotData(std::shared_ptr<PlantSpotData> data) {
    plantSpotData = std::move(data);
    initialized = true;
}

void ActionWateringPotReceive::Reset() {
    plantSpotData.reset();
    initialized = false;
}

bool ActionWateringPotReceive::CanReceiveWater() const {
    // With no stage action wired, having a spot injected is enough.
    return initialized && (!actionGardenPlantStage || actionGardenPlantStage->CanGrow());
}

bool ActionWateringPotProvideAfterTime::CanInteractWith(ItemBase& item) {
    if (!selfItem->CurrentStateController() || !HasNeededAction(item)) return false;
    StartAction(item);
    return true;
}

bool ActionWateringPotProvideAfterTime::HasNeededAction(const ItemBase& item) {
    return item.HasActionOfType<ActionWateringPotReceive>();
}

void ActionWateringPotProvideAfterTime::PerformWith(ItemBase& item) {
    if (auto* spot = item.GetActionOfType<ActionWateringPotReceive>()) spot->StartAction(SelfItem());
}

}  // namespace rozized
