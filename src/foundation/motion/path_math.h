#pragma once

#include "platform/engine.h"

namespace rozized {

namespace PathMath {
/// From 0..360 to -180..180.
engine::Vec3 NormalizedEulerAngles(engine::Vec3 angles);
/// The share of `fullDuration` that the way from `current` to `end` takes; all of it at `start`, and never more.
float GetRemainingPathDuration(engine::Vec3 current, engine::Vec3 start, engine::Vec3 end, float fullDuration);
}  // namespace PathMath

}  // namespace rozized
