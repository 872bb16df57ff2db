/*
 * Describes an outline by horizontal lines and tells how far it reaches at a given height.
 * GetShapeZone takes the nearest line on each side of that height and blends their ends. Lines are
 * found by distance, so their order in the list matters only if two share a height. Positions are
 * read from the points on each call, so a moved shape gives new answers at once.
 */
#include "items/placement/custom_shape.h"

#include "foundation/helpers/collection_extensions.h"

namespace rozized {

using namespace engine;

ENGINE_REGISTER(ShapeLine);
ENGINE_REGISTER(CustomShape);

void ShapeLine::Describe(Type<ShapeLine>& type) {
    type.Field("leftPoint", &ShapeLine::leftPoint);
    type.Field("rightPoint", &ShapeLine::rightPoint);
}

void ShapeLine::OnValidate(Problems& problems) {
    // Presence is tested first because Y() reads the left point. The heights must agree because
    // Y() stands for the whole line.
    if (!leftPoint || !rightPoint) {
        problems.Report("Points are missing!");
    } else if (!Approximately(Y(), rightPoint->Position().y)) {
        problems.Report("Left and right points must have the same Y position");
    }
}

// Comparing the two x values keeps left and right correct when the points are swapped or the shape
// is turned round.
Vec2 ShapeLine::LeftPos() const { return {std::min(leftPoint->Position().x, rightPoint->Position().x), Y()}; }
Vec2 ShapeLine::RightPos() const { return {std::max(leftPoint->Position().x, rightPoint->Position().x), Y()}; }

void CustomShape::Describe(Type<CustomShape>& type) {
    type.Field("shapeLines", &CustomShape::shapeLines).Wire(Wiring::Children).Required();
}

bool CustomShape::HasShapeLine(ShapeLine& line) const { return CollectionExtensions::Contains(shapeLines, &line); }

ShapeLine* CustomShape::GetClosestLineToY(float y, bool searchUp) const {
    ShapeLine* closest = nullptr;
    for (const auto& line : shapeLines) {
        // A line exactly at y passes in both directions, so GetShapeZone can get it as both upper
        // and lower.
        if (searchUp ? line->Y() < y : line->Y() > y) continue;
        if (!closest || std::abs(line->Y() - y) < std::abs(closest->Y() - y)) closest = line;
    }
    return closest;
}

CustomShape::ShapeZone CustomShape::GetShapeZone(float y) const {
    const Vec2 bounds = GetYBounds();
    return GetShapeZone(y, bounds.x, bounds.y);
}

CustomShape::ShapeZone CustomShape::GetShapeZone(float y, float minY, float maxY) const {
    const ShapeLine* upper = GetClosestLineToY(y, true);
    const ShapeLine* lower = GetClosestLineToY(y, false);
    if (!upper && !lower) return {};
    // Beyond the top or bottom line, the end line serves for both sides, so the zone keeps its
    // width.
    if (!upper) upper = lower;
    if (!lower) lower = upper;
    // With a line from -1 to 1 at y 2 and one from -2 to 2 at y 0, height 0.5 gives t = 0.75 and a
    // zone from -1.75 to 1.75.
    const float t = InverseLerp(upper->Y(), lower->Y(), y);
    return {Lerp(upper->LeftPos().x, lower->LeftPos().x, t), Lerp(upper->RightPos().x, lower->RightPos().x, t),
            Clamp(y, minY, maxY)};
}

Vec2 CustomShape::GetYBounds() const {
    Vec2 bounds(std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest());
    for (const auto& line : shapeLines) bounds = {std::min(bounds.x, line->Y()), std::max(bounds.y, line->Y())};
    return bounds;
}

float CustomShape::GetMaxWidth() const {
    float widest = 0;
    // Checking the lines is enough, since a width blended between two lines cannot exceed the
    // wider one.
    for (const auto& line : shapeLines) widest = std::max(widest, line->RightPos().x - line->LeftPos().x);
    return widest;
}

Vec2 CustomShape::GetCenterPosition() const {
    Vec2 sum{};
    // Each line counts equally, whatever its width or spacing: lines at y 0, 0.1 and 2 give a
    // centre at 0.7, not 1.
    for (const auto& line : shapeLines) sum += (line->LeftPos() + line->RightPos()) / 2.0f;
    return shapeLines.empty() ? Vec2(Position()) : sum / static_cast<float>(shapeLines.size());
}

}  // namespace rozized
