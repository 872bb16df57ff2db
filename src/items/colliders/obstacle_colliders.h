#pragma once

#include "platform/engine.h"

namespace engine {
class BoxCollider;
class PolygonCollider;
}  // namespace engine

namespace rozized {

/// Floor space on which a dropped item must not stand.
class ObstacleColliderBase : public engine::Component {
public:
    /// The layer of the obstacles' colliders.
    static constexpr std::string_view OBSTACLE_LAYER = "Obstacle";

    static void Describe(engine::Type<ObstacleColliderBase>& type);
    /// The obstacles that touch an upright box.
    static std::vector<ObstacleColliderBase*> FindTouching(engine::Vec2 center, engine::Vec2 size);

    /// The nearest position at which the footprint `incoming` is clear of this.
    virtual engine::Vec2 GetClosestOutsidePosition(const engine::BoxCollider& incoming,
                                                   engine::Vec2 currentPos) const = 0;
    /// The front edge.
    virtual float GetLowestYPoint() const = 0;
    virtual float GetFurthestBoundsSidePoint(bool shouldFindRightSide) const = 0;
    virtual engine::Vec2 GetSize(bool useScale) const = 0;

    bool ExcludeFromFrontPlacement() const { return excludeFromFrontPlacement; }

private:
    bool excludeFromFrontPlacement = false;
};

class ObstacleColliderBox : public ObstacleColliderBase {
public:
    static void Describe(engine::Type<ObstacleColliderBox>& type);

    engine::Vec2 GetClosestOutsidePosition(const engine::BoxCollider& incoming, engine::Vec2 currentPos) const override;
    float GetLowestYPoint() const override;
    float GetFurthestBoundsSidePoint(bool shouldFindRightSide) const override;
    engine::Vec2 GetSize(bool useScale) const override;

    engine::BoxCollider& GetBoxCollider() const { return *col; }
    engine::Vec2 GetCenterPos() const;

private:
    engine::Ref<engine::BoxCollider> col;
};

class ObstacleColliderPolygon : public ObstacleColliderBase {
public:
    static constexpr int MAX_SEARCH_DEPTH = 10;

    static void Describe(engine::Type<ObstacleColliderPolygon>& type);

    engine::Vec2 GetClosestOutsidePosition(const engine::BoxCollider& incoming, engine::Vec2 currentPos) const override;
    float GetLowestYPoint() const override;
    float GetFurthestBoundsSidePoint(bool shouldFindRightSide) const override;
    /// That of the box around it.
    engine::Vec2 GetSize(bool useScale) const override;

private:
    engine::Vec2 SnapToOutline(const engine::BoxCollider& incoming, engine::Vec2 fallback) const;

    engine::Ref<engine::PolygonCollider> col;
};

}  // namespace rozized
