#include "actions/spawn/item_spawner.h"
#include "actions/spawn/spawn_limit_savable_component.h"
#include "items/drag/item_draggable.h"
#include "items/model/items_container.h"
#include "items/placement/placement_base.h"

namespace rozized {

using namespace engine;

/// Makes one of each of its items when the location starts, unless some that it made earlier still lie where they could
/// be taken back: what an avatar holds or the bar keeps is the player's, so a new one is made beside it.
class SpawnOnStart : public SpawnLimitSavableComponent, public ItemSpawner {
public:
    static void Describe(Type<SpawnOnStart>& type) { type.Base<ItemSpawner>(); }
    SpawnOnStart() { clickActionSpawn = this; }

private:
    void OnValidate(Problems& problems) override { CheckSpawner(GetEntity(), problems); }
    void OnStart() override { Start(SpawnWhenLoaded()); }

    Routine SpawnWhenLoaded() {
        co_await RegisterLoadedItems();
        if (!spawnedItems.empty()) co_return;
        BlockZones(true);
        SpawnAllItems();
        BlockZones(false);
    }

    void SpawnAllItems() {
        const Vec2 origin = spawnOriginInfo.GetPos(Position());
        const Vec2 target = spawnTargetInfo.GetPos(Position());
        for (const Template<ItemDraggable>& source : itemPrefabs) {
            if (spawnOriginInfo.ShouldSpawnToPlacement()) {
                const Vec2 position = origin + spawnOriginInfo.GetRandomCustomPlacementPos();
                ItemDraggable& item = source.Instantiate({.position = Vec3(position, 0)});
                spawnOriginInfo.customPlacement->Container()->AddItem(item);
                spawnedItems.emplace_back(&item);
            } else {
                spawnedItems.emplace_back(&ItemDraggable::InstantiateItemAtTargetPos(source, origin, target));
            }
        }
    }
};

ENGINE_REGISTER(SpawnOnStart);

}  // namespace rozized
