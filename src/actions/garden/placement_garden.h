#pragma once

#include "items/placement/spot_placements.h"

namespace rozized {

/// A spot for seeds.
class PlacementGarden : public PlacementSpecificSpot {
public:
    bool CanInteractWith(ItemBase& item) override;
};

}  // namespace rozized
