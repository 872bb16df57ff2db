/*
 * Covers planting from a pack and the growth animation of a plant. The pack only carries a seed
 * prefab; the garden spot checks that it is empty, then creates the seed and starts its placement
 * in PlacementGarden. A plant stage plays its growing animation once when it starts, and CanGrow
 * stays false until that has finished.
 */
#include "actions/garden/planting_actions.h"

#include "actions/garden/placement_garden.h"
#include "items/model/item_wiring.h"
#include "items/model/items_container.h"
#include "platform/skeleton/puppet.h"

namespace rozized {

using namespace engine;

ENGINE_REGISTER(ActionGardenSeed);
ENGINE_REGISTER(ActionGardenPlantStage);
ENGINE_REGISTER(ActionSeedPackProvide);
ENGINE_REGISTER(ActionSeedPackReceive);

void ActionGardenSeed::Describe(Type<ActionGardenSeed>& type) {
    type.Base<ActionBase>();
    type.Field("SeedType", &ActionGardenSeed::seedType);
    type.Field("placementStackable", &ActionGardenSeed::placementStackable);
}

void ActionGardenSeed::OnWire() { WireFromItem(*this, placementStackable); }

// Without a stackable placement on the item there is nothing to block, and the call does nothing.
void ActionGardenSeed::DisableStacking() {
    if (placementStackable) placementStackable->SetBlockInteraction(true);
}

void ActionGardenPlantStage::Describe(Type<ActionGardenPlantStage>& type) {
    using Self = ActionGardenPlantStage;
    type.Base<ActionBase>();
    type.Field("GrowthStage", &Self::growthStage);
    type.Field("skeletonAnimation", &Self::skeletonAnimation).Wire(Wiring::Children).Required();
    type.Field("growingAnimation", &Self::growingAnimation).Required();
    type.Field("idleAnimation", &Self::idleAnimation);
}

void ActionGardenPlantStage::OnStart() {
    // Set before the animation starts, so CanGrow is already false while it plays; OnGrown is what
    // clears it.
    playingGrowingAnimation = true;
    skeletonAnimation->Tracks().Set(0, growingAnimation)->OnComplete.Add(this, &ActionGardenPlantStage::OnGrown);
}

void ActionGardenPlantStage::OnGrown(Playback&) {
    playingGrowingAnimation = false;
    // The idle animation loops on the same track and so replaces the growing one. With no idle
    // name, the track is left as it is.
    if (!idleAnimation.empty()) skeletonAnimation->Tracks().Set(0, idleAnimation, true);
}

void ActionSeedPackProvide::Describe(Type<ActionSeedPackProvide>& type) {
    type.Base<ActionBase>();
    type.Field("seedPrefab", &ActionSeedPackProvide::seedPrefab).Required();
}

void ActionSeedPackReceive::Describe(Type<ActionSeedPackReceive>& type) {
    type.Base<ActionBase>();
    type.Field("placementGarden", &ActionSeedPackReceive::placementGarden).Wire(Wiring::Self).Required();
}

bool ActionSeedPackReceive::CanInteractWith(ItemBase& item) {
    // The container is asked each time, so the spot accepts a pack again once its plant is gone.
    return item.HasActionOfType<ActionSeedPackProvide>() && !placementGarden->Container()->HasItemsInside();
}

void ActionSeedPackReceive::StartAction(ItemBase& item) {
    if (const auto* pack = item.GetActionOfType<ActionSeedPackProvide>()) PlaceSeed(pack->SeedPrefab());
}

// Doesn't test whether the spot is empty; a caller that bypasses CanInteractWith has to do that.
// The new seed appears at this action's position and goes into the garden through the normal
// placement action.
void ActionSeedPackReceive::PlaceSeed(const ItemDraggable::Template& seed) {
    ItemDraggable::InstantiateAndStartAction(seed, Position(), *placementGarden);
}

}  // namespace rozized
