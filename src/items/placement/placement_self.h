#pragma once

#include "items/placement/placement_base.h"

namespace rozized {

class GroundCollider;
class ObstacleColliderBase;

/// The free drop of an item that nothing else takes: onto the floor, inside the location and clear of obstacles.
class PlacementSelf : public PlacementBase, public ISelfInvokeAction {
public:
    static constexpr int MAX_OBSTACLE_SEARCH_DEPTH = 200;

    using Obstacles = std::vector<engine::Ref<ObstacleColliderBase>>;

    /// `obstacles` are those that the item's footprint touches; the search adds those that it meets.
    void PlaceToAvailablePosition(ItemDraggable& item, engine::Vec2 targetPos, Obstacles& obstacles);
    bool CanInteractWith(ItemBase&) override { return false; }
    engine::Vec2 GetPlacePos(ItemDraggable&) override { return placePos; }

private:
    void OnWire() override {}
    engine::Vec2 ApplyObstacleOffset(ItemDraggable& item, engine::Vec2 currentPos, Obstacles& obstacles) const;
    engine::Vec2 FindFrontPlacementAvailablePos(Obstacles& obstacles, const GroundCollider& ground) const;
    /// Of the places near `wanted` where the item can rest on the floor, the nearest from which the middle of its
    /// picture shows past what is drawn in front of it, and which leaves the middle of each thing behind it showing
    /// that showed before; `wanted` when there is none.
    engine::Vec2 NearestPlaceInSight(ItemDraggable& item, engine::Vec2 wanted) const;

    engine::Vec2 placePos{};
};

}  // namespace rozized
