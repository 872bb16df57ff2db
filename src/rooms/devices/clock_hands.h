#pragma once

#include "platform/engine.h"

namespace rozized {

/// The z rotations of a wall clock's long and short arm, in degrees, at this hour (0 to 23) and minute.
engine::Vec2 ClockArmAngles(int hour, int minute);

}  // namespace rozized
