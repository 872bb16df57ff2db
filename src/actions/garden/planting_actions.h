#pragma once

#include "items/drag/item_draggable.h"

namespace engine {
class Playback;
class Puppet;
}  // namespace engine

namespace rozized {

class PlacementGarden;
class PlacementStackable;

enum class FlowerSeedType { None, Pink, Red, Yellow };
enum class FlowerGrowthStage { Seed, Sprout, GrownSprout, Flower };

/// A seed, which a garden spot takes.
class ActionGardenSeed : public PassiveAction {
public:
    static void Describe(engine::Type<ActionGardenSeed>& type);

    FlowerSeedType SeedType() const { return seedType; }
    void SetSeedType(FlowerSeedType value) { seedType = value; }
    /// For a planted seed: nothing can be piled on it any more.
    void DisableStacking();

protected:
    void OnWire() override;

private:
    FlowerSeedType seedType = FlowerSeedType::None;
    engine::Ref<PlacementStackable> placementStackable;
};

/// A plant at one stage of its growth. It shoots up when it appears, and takes no water meanwhile.
class ActionGardenPlantStage : public PassiveAction {
public:
    static void Describe(engine::Type<ActionGardenPlantStage>& type);

    FlowerGrowthStage GrowthStage() const { return growthStage; }
    bool CanGrow() const { return !playingGrowingAnimation; }

protected:
    void OnStart() override;

private:
    void OnGrown(engine::Playback&);

    FlowerGrowthStage growthStage = FlowerGrowthStage::Seed;
    engine::Ref<engine::Puppet> skeletonAnimation;
    std::string growingAnimation;
    std::string idleAnimation;
    bool playingGrowingAnimation = false;
};

/// A pack of seeds, which never runs out. The spot does the planting.
class ActionSeedPackProvide : public PassiveAction {
public:
    static void Describe(engine::Type<ActionSeedPackProvide>& type);

    bool CanInteractWith(ItemBase&) override { return selfItem->CurrentStateController() != nullptr; }
    const ItemDraggable::Template& SeedPrefab() const { return seedPrefab; }

private:
    ItemDraggable::Template seedPrefab;
};

/// A garden spot that, while it is empty, takes a seed from a pack.
class ActionSeedPackReceive : public ActionBase {
public:
    static void Describe(engine::Type<ActionSeedPackReceive>& type);

    bool CanInteractWith(ItemBase& item) override;
    void StartAction(ItemBase& item) override;
    void StopAction(ItemBase&) override {}
    void PlaceSeed(const ItemDraggable::Template& seed);

private:
    engine::Ref<PlacementGarden> placementGarden;
};

}  // namespace rozized
