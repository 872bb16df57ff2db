#pragma once

#include "save/components/savable_component.h"

namespace rozized {

class ItemSpawner;

struct SpawnLimitData {
    static void Describe(engine::Type<SpawnLimitData>& type) {
        type.Field("spawnedItems", &SpawnLimitData::spawnedItems);
    }

    std::vector<std::string> spawnedItems;
};

/// Saves which items a spawner has made, so that its limit holds from one visit to the next.
class SpawnLimitSavableComponent : public engine::Component, public SavesState<SpawnLimitData> {
public:
    static void Describe(engine::Type<SpawnLimitSavableComponent>& type);

protected:
    /// Ends when the location has been restored and the spawner knows its loaded items.
    engine::Routine RegisterLoadedItems();

    engine::Ref<ItemSpawner> clickActionSpawn;

private:
    SpawnLimitData CaptureState() override;
    void RestoreState(const SpawnLimitData& state) override;

    /// Until the items that it names exist.
    std::optional<SpawnLimitData> pending;
};

}  // namespace rozized
