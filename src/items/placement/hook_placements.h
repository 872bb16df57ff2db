#pragma once

#include "items/placement/placement_base.h"

namespace rozized {

/// A hook at this object's position, for empty items that have a point to hang by.
class PlacementHook : public PlacementBase {
public:
    bool CanInteractWith(ItemBase& item) override;
    engine::Vec2 GetPlacePos(ItemDraggable& item) override;
};

}  // namespace rozized
