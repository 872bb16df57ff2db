#pragma once

#include "platform/engine.h"

namespace rozized {

class PlacementBase;

enum class SpawnAreaType { Default, SpawnRadius, SpecificPos, CustomAreas, CustomPlacement };

/// A rectangle, by two opposite corners.
struct CustomArea {
    static void Describe(engine::Type<CustomArea>& type);

    engine::Ref<engine::Entity> from, to;
};

/// Where a new item starts or lands.
struct SpawnAreaInfo {
    static void Describe(engine::Type<SpawnAreaInfo>& type);

    /// In the world; `itemPosition` is that of whatever makes the item.
    engine::Vec2 GetPos(engine::Vec2 itemPosition) const;
    bool ShouldSpawnToPlacement() const { return spawnAreaType == SpawnAreaType::CustomPlacement; }
    /// Local to the placement.
    engine::Vec2 GetRandomCustomPlacementPos() const { return engine::Random::InsideUnitCircle() * spawnRadius; }
    void CheckIfSetupCorrectly(const engine::Entity& owner, engine::Problems& problems) const;

    SpawnAreaType spawnAreaType = SpawnAreaType::Default;
    float spawnRadius = 2;
    engine::Ref<engine::Entity> spawnSpecificPos;
    std::vector<CustomArea> customAreas;
    engine::Ref<PlacementBase> customPlacement;
};

}  // namespace rozized
