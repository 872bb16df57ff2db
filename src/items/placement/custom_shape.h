#pragma once

#include "platform/engine.h"

namespace rozized {

/// One horizontal line of a CustomShape.
class ShapeLine : public engine::Component {
public:
    static void Describe(engine::Type<ShapeLine>& type);

    engine::Vec2 LeftPos() const;
    engine::Vec2 RightPos() const;
    float Y() const { return leftPoint->Position().y; }

private:
    void OnValidate(engine::Problems& problems) override;

    engine::Ref<engine::Entity> leftPoint;
    engine::Ref<engine::Entity> rightPoint;
};

/// An outline made of horizontal lines, whose ends are joined from one height to the next. All is in world space.
class CustomShape : public engine::Component {
public:
    /// The shape's extent at one height.
    struct ShapeZone {
        float Width() const { return MaxX - MinX; }
        float CenterX() const { return (MinX + MaxX) / 2; }
        bool Surrounds(float x, float width) const { return MinX < x - width / 2 && MaxX > x + width / 2; }

        float MinX = 0, MaxX = 0, YPos = 0;
    };

    static void Describe(engine::Type<CustomShape>& type);

    ShapeZone GetShapeZone(float y) const;
    ShapeZone GetShapeZone(float y, float minY, float maxY) const;
    ShapeLine* GetClosestLineToY(float y, bool searchUp) const;
    /// The lowest and the highest line's y.
    engine::Vec2 GetYBounds() const;
    float GetMaxWidth() const;
    engine::Vec2 GetCenterPosition() const;

    void AddShapeLine(ShapeLine& line) { shapeLines.emplace_back(&line); }
    void RemoveShapeLine(ShapeLine& line) { std::erase(shapeLines, &line); }
    bool HasShapeLine(ShapeLine& line) const;

private:
    std::vector<engine::Ref<ShapeLine>> shapeLines;
};

}  // namespace rozized
