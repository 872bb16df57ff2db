#pragma once

#include "items/placement/placement_base.h"

namespace rozized {

// TODO(stations): build the rack of packing paper.
class PlacementPackingPaperRack : public PlacementBase {};

}  // namespace rozized
