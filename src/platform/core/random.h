#pragma once

#include <cstdint>

#include "platform/core/math.h"

namespace engine {

/// The game's one random generator. Main thread only.
class Random {
public:
    static void Seed(std::uint64_t seed);
    /// From `low` up to but not including `high`; `low` when they are equal.
    static int Range(int low, int high);
    /// From `low` to `high`, both included.
    static float Range(float low, float high);
    /// An index below `count`.
    static std::size_t Index(std::size_t count);
    /// From 0 to 1, both included.
    static float Value();
    static Vec2 InsideUnitCircle();
};

}  // namespace engine
