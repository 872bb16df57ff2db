#pragma once

#include <array>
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

/// The corners of an outline, kept within their owner up to a box's four and on the heap past that: the corners of a
/// crowd of boxes then cost no allocation each, and lie where their owners are.
class CornerList {
public:
    void Clear() {
        count = 0;
        beyond.clear();
    }
    void Add(Vec2 corner);
    Outline View() const { return beyond.empty() ? Outline(within.data(), count) : Outline(beyond); }
    std::span<Vec2> View() { return beyond.empty() ? std::span(within.data(), count) : std::span(beyond); }

private:
    std::array<Vec2, 4> within{};
    /// Of `within`, while `beyond` is empty.
    std::uint8_t count = 0;
    std::vector<Vec2> beyond;
};

std::vector<Vec2> CornersOf(const Rect& rect);
Rect BoundsOf(Outline outline);
bool Encloses(Outline outline, Vec2 point);
bool Overlap(Outline first, Outline second);
Separation Separate(Outline first, Outline second);
Vec2 ClosestPointOnSegment(Vec2 from, Vec2 to, Vec2 point);

}  // namespace engine
