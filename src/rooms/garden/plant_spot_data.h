#pragma once

#include "platform/engine.h"

namespace engine {
class SortingGroup;
}

namespace rozized {

class ActionWateringPotReceive;
class PlacementBase;
enum class FlowerSeedType;

/// One spot of the garden bed, set in the scene; the garden keeps which seed went in, since the sprouts do not show it.
struct PlantSpotData {
    static void Describe(engine::Type<PlantSpotData>& type);

    int ID = 0;
    FlowerSeedType FlowerSeedType{};
    /// What waters the item that grows here now.
    engine::Ref<ActionWateringPotReceive> ActionWateringPotReceive;
    engine::Ref<PlacementBase> FlowerPlacement;
    engine::Ref<engine::SortingGroup> FlowerRenderGroup;
    engine::Ref<engine::Entity> HoleRenderer, DirtPileRenderer;
};

}  // namespace rozized
