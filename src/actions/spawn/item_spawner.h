#pragma once

#include "actions/spawn/spawn_area_info.h"

namespace rozized {

class ItemDraggable;
class OverlapInteraction;

/// The part of a component that makes items and remembers them.
class ItemSpawner {
public:
    virtual ~ItemSpawner() = default;
    static void Describe(engine::Type<ItemSpawner>& type);

    /// Oldest first; some may have been destroyed since.
    const std::vector<engine::Ref<ItemDraggable>>& SpawnedItems() const { return spawnedItems; }
    /// Counts these loaded items again, but for those that the player has taken along, which it could never take back.
    void LoadSpawnedItems(const std::vector<std::string>& itemIDs);
    const engine::Template<ItemDraggable>& GetRandomPrefab() const;

protected:
    /// Not what an avatar holds, or what lies on a shelf of the selection bar.
    static bool CanBeRemoved(const ItemDraggable& item);
    /// After `LoadSpawnedItems` has counted the saved items again.
    virtual void OnSpawnedItemsLoaded() {}

    void CheckSpawner(const engine::Entity& owner, engine::Problems& problems) const;
    /// Keeps a new item from landing in the zones that content names, such as the spawner's own.
    void BlockZones(bool block);

    std::vector<engine::Template<ItemDraggable>> itemPrefabs;
    SpawnAreaInfo spawnOriginInfo, spawnTargetInfo;
    std::vector<engine::Ref<ItemDraggable>> spawnedItems;

private:
    std::vector<engine::Ref<OverlapInteraction>> blockInteractionsForSpawn;
};

enum class CustomItemSpawn { None, ChanceToSpawn, CustomSpawnInterval, SpawnOnlyOnce };

/// A spawner that gives one item at a time, takes the oldest back at its limit, and may mix in a special one.
class ItemDispenser : public ItemSpawner {
public:
    static void Describe(engine::Type<ItemDispenser>& type);

    engine::Event<> ActionsBeforeSpawn, ActionsAfterSpawn;
    engine::Event<ItemDraggable&> OnItemSpawnAction;

protected:
    /// Null when its only item has been given out.
    ItemDraggable* ExecuteSpawnAction(engine::Vec2 position);

private:
    /// The interval goes on from the items that are still counted, rather than from the start.
    void OnSpawnedItemsLoaded() override;
    void MakeRoom();
    const engine::Template<ItemDraggable>& GetSpawnItemPrefab();

    /// -1 for no limit.
    int maxSpawnCount = 7;
    CustomItemSpawn customItemSpawn = CustomItemSpawn::None;
    engine::Template<ItemDraggable> customItemPrefab;
    int percentageChanceToSpawn = 0;
    int customItemInterval = 0;
    int currentCustomItemInterval = 0;
};

}  // namespace rozized
