/*
 * Answers whether polygons contain a point, overlap, or how far apart they are, for concave shapes
 * and either winding. Separate first asks Overlap: shapes that are apart are measured from corners
 * to edges, while overlapping ones go to ShortestPush, which tries candidate moves until Overlap
 * reports them clear. Touching counts as overlapping throughout, within a small tolerance.
 */
#include "platform/physics/outline.h"

#include <limits>

namespace engine {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();
// A point this close to an edge counts as on it. The clearance below must stay larger, or a shape
// moved clear would still count as touching.
constexpr float kOnEdge = 1e-5f;
/// How far past touching a shape is moved, to test whether it has come clear.
constexpr float kClearance = 1e-3f;

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
Vec2 After(Outline outline, std::size_t corner) { return outline[(corner + 1) % outline.size()]; }

bool EdgesCross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    // Each segment must have the other's ends strictly on opposite sides. Ends that merely touch
    // give zero and are left to the corner tests in Overlap.
    return Cross(b - a, c - a) * Cross(b - a, d - a) < 0 && Cross(d - c, a - c) * Cross(d - c, b - c) < 0;
}

/// The shortest way from a corner of `from` to the edge of `to`.
Vec2 ShortestWay(Outline from, Outline to) {
    Vec2 shortest(kInfinity);
    for (const Vec2& corner : from) {
        for (std::size_t i = 0; i < to.size(); ++i) {
            const Vec2 way = ClosestPointOnSegment(to[i], After(to, i), corner) - corner;
            if (glm::dot(way, way) < glm::dot(shortest, shortest)) shortest = way;
        }
    }
    return shortest;
}

/// Tries the pushes square to an edge that line the second shape up with a corner of the first, shortest first.
/// Unlike a plain test of separating axes, this finds the way out into a hollow of a concave shape too.
Separation ShortestPush(Outline first, Outline second) {
    std::vector<Separation> pushes;
    for (const Outline outline : {first, second}) {
        for (std::size_t i = 0; i < outline.size(); ++i) {
            const Vec2 along = Normalized(After(outline, i) - outline[i]);
            if (along == Vec2(0)) continue;
            // The winding is unknown, so either side of the edge may be the outer one.
            for (const Vec2& normal : {Vec2(-along.y, along.x), Vec2(along.y, -along.x)}) {
                float rear = kInfinity;
                for (const Vec2& corner : second) rear = std::min(rear, glm::dot(corner, normal));
                for (const Vec2& corner : first) {
                    // For unit boxes whose left sides are at x = 0 and x = 0.75, the normal (1, 0)
                    // gives a rear of 0.75 and, with the first box's corner at x = 1, a gap of
                    // -0.25: the second must move 0.25 to the right.
                    if (const float gap = rear - glm::dot(corner, normal); gap <= 0) pushes.push_back({gap, normal});
                }
            }
        }
    }
    // Distances are zero or negative, so the greatest is the shortest push.
    std::ranges::stable_sort(pushes, std::greater(), &Separation::distance);
    std::vector<Vec2> moved(second.size());
    for (const Separation& push : pushes) {
        for (std::size_t i = 0; i < moved.size(); ++i)
            moved[i] = second[i] + push.normal * (kClearance - push.distance);
        if (!Overlap(first, moved)) return push;
    }
    // Two lone points in one place have no edge to push along and end here, with distance zero.
    return {};
}

}  // namespace

void CornerList::Add(Vec2 corner) {
    if (beyond.empty() && count < within.size()) {
        within[count++] = corner;
        return;
    }
    // The fifth corner takes the first four along, so `beyond` is either empty or holds the whole
    // outline in order.
    if (beyond.empty()) beyond.assign(within.begin(), within.begin() + count);
    beyond.push_back(corner);
}

std::vector<Vec2> CornersOf(const Rect& rect) {
    return {rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}};
}

Rect BoundsOf(Outline outline) {
    if (outline.empty()) return {};
    // Starts from a real corner, so that the origin is not drawn into the bounds.
    Rect bounds{outline[0], outline[0]};
    for (const Vec2& corner : outline) bounds = bounds.Including({corner, corner});
    return bounds;
}

Vec2 ClosestPointOnSegment(Vec2 from, Vec2 to, Vec2 point) {
    const float lengthSquared = glm::dot(to - from, to - from);
    // A segment without length would divide by zero. From (0, 0) to (4, 0), the point (1, 3) gives
    // 4 / 16, a quarter of the way.
    return lengthSquared == 0 ? from : Lerp(from, to, glm::dot(point - from, to - from) / lengthSquared);
}

bool Encloses(Outline outline, Vec2 point) {
    bool inside = false;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i], b = After(outline, i);
        if (glm::distance(ClosestPointOnSegment(a, b, point), point) <= kOnEdge) return true;
        // Counts the edges to the right of the point; an odd number means inside. Comparing
        // heights with one strict test counts a corner shared by two edges once, and skips level
        // edges, which would divide by zero.
        inside ^= (a.y > point.y) != (b.y > point.y) && point.x < a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y);
    }
    return inside;
}

bool Overlap(Outline first, Outline second) {
    if (std::ranges::any_of(first, [&](Vec2 corner) { return Encloses(second, corner); })) return true;
    if (std::ranges::any_of(second, [&](Vec2 corner) { return Encloses(first, corner); })) return true;
    // Two bars laid as a plus overlap with no corner inside the other, so edges are tested too.
    for (std::size_t i = 0; i < first.size(); ++i) {
        for (std::size_t j = 0; j < second.size(); ++j) {
            if (EdgesCross(first[i], After(first, i), second[j], After(second, j))) return true;
        }
    }
    return false;
}

Separation Separate(Outline first, Outline second) {
    // An empty shape is infinitely far away, never overlapped.
    if (first.empty() || second.empty()) return {kInfinity};
    if (Overlap(first, second)) return ShortestPush(first, second);
    // The nearest points of two separate polygons include a corner of one, so both directions are
    // tried. The second is negated to point from the second shape to the first as well.
    const Vec2 one = ShortestWay(second, first), other = -ShortestWay(first, second);
    const Vec2 way = glm::length(one) <= glm::length(other) ? one : other;
    return {glm::length(way), Normalized(way)};
}

}  // namespace engine
