#pragma once

#include "platform/scene/component.h"

namespace engine {

/// A path through knots. In content it is a list of them, each `[x, y]` (a corner) or `[x, y, tangentX, tangentY]`.
class Spline {
public:
    struct Knot {
        Vec2 position;
        /// From the knot to its handle on the way onwards; the handle on the way in is its mirror image.
        Vec2 tangent;
    };

    const std::vector<Knot>& Knots() const { return knots; }
    /// The point at that part of the path's length, from 0 to 1; the origin without knots.
    Vec2 PointAt(float fraction) const;

    void Read(const Node& node, Reader& reader);

private:
    struct Sample {
        Vec2 position;
        float distance = 0;
    };

    void Measure();

    std::vector<Knot> knots;
    std::vector<Sample> samples;
};

/// Holds the splines of an entity, in its local space.
class SplineContainer : public Component {
public:
    static void Describe(Type<SplineContainer>& type);

    const std::vector<Spline>& Splines() const { return splines; }

private:
    std::vector<Spline> splines;
};

}  // namespace engine
