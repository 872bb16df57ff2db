/*
 * Carries the IDs of a spawner's items through a save and a load. RestoreState parks the loaded
 * IDs in pending, and RegisterLoadedItems hands them to the spawner once the location has finished
 * loading. Until that handover the IDs may be known here alone, so CaptureState draws on both
 * places.
 */
#include "actions/spawn/spawn_limit_savable_component.h"

#include "actions/spawn/item_spawner.h"
#include "items/drag/item_draggable.h"
#include "items/saving/savable_items_manager.h"

namespace rozized {

/// The same for a spawner that is pulled.
class SpawnWithDragLimitSavableComponent : public SpawnLimitSavableComponent {};

ENGINE_REGISTER(SpawnLimitSavableComponent);
ENGINE_REGISTER(SpawnWithDragLimitSavableComponent);

void SpawnLimitSavableComponent::Describe(engine::Type<SpawnLimitSavableComponent>& type) {
    type.Field("clickActionSpawn", &SpawnLimitSavableComponent::clickActionSpawn).Wire(engine::Wiring::Self).Required();
}

SpawnLimitData SpawnLimitSavableComponent::CaptureState() {
    // Starts from the IDs not yet handed over, so that a save made during loading does not lose
    // them.
    SpawnLimitData state = pending.value_or(SpawnLimitData());
    for (const ItemDraggable* item : clickActionSpawn->SpawnedItems()) {
        if (item) state.spawnedItems.push_back(item->ItemID());
    }
    return state;
}

void SpawnLimitSavableComponent::RestoreState(const SpawnLimitData& state) {
    pending = state;
    RegisterLoadedItems().Run(this);
}

engine::Routine SpawnLimitSavableComponent::RegisterLoadedItems() {
    co_await engine::Until([] {
        const SavableItemsManager* manager = SavableItemsManager::Instance();
        return !manager || manager->IsLoadFinished();
    });
    co_await engine::EndOfFrame();
    // Emptying pending lets the handover happen only once, though SpawnOnStart awaits a run of its
    // own beside the one from RestoreState. It also keeps CaptureState from adding the same IDs
    // again.
    if (const auto loaded = std::exchange(pending, std::nullopt))
        clickActionSpawn->LoadSpawnedItems(loaded->spawnedItems);
}

}  // namespace rozized
