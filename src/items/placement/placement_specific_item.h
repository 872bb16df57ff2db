#pragma once

#include "items/placement/placement_base.h"

namespace rozized {

// TODO(items): numbered slots for one kind of item.
class PlacementSpecificItem : public PlacementBase {};

}  // namespace rozized
