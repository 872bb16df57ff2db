#pragma once

#include "items/model/action_base.h"

namespace rozized {

/// Marks an item that sticks to a wall.
class ActionGetPlacedOnWall : public PassiveAction {};

}  // namespace rozized
