#pragma once

#include <span>
#include <vector>

#include "platform/core/math.h"

namespace engine {

/// The corners of a simple polygon, which may be concave and wound either way. Its edge belongs to it.
using Outline = std::span<const Vec2>;

/// Moving the second shape by `normal * abs(distance)` makes the two just touch.
struct Separation {
    /// Negative when they overlap.
    float distance = 0;
    /// From the second shape's closest (or deepest) point to the first's.
    Vec2 normal{0, 1};

    bool IsOverlapped() const { return distance < 0; }
};

std::vector<Vec2> CornersOf(const Rect& rect);
Rect BoundsOf(Outline outline);
bool Encloses(Outline outline, Vec2 point);
bool Overlap(Outline first, Outline second);
Separation Separate(Outline first, Outline second);
Vec2 ClosestPointOnSegment(Vec2 from, Vec2 to, Vec2 point);

}  // namespace engine
