#pragma once

#include "items/placement/spot_placements.h"

namespace rozized {

class DidiZazodeRobotController;

/// A hand of the styling robot, which holds one item with nothing on it.
class PlacementRobotHand : public PlacementSpecificSpot {
public:
    static void Describe(engine::Type<PlacementRobotHand>& type);
    /// The item hangs by its middle.
    static engine::Vec3 GetItemOffset(const ItemDraggable& item);

    bool CanInteractWith(ItemBase& item) override;
    void StartAction(ItemBase& item) override;
    void UpdateHandPlacement(ItemBase& item);

private:
    engine::Ref<DidiZazodeRobotController> robotController;
};

}  // namespace rozized
