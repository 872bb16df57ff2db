#include "items/placement/placement_self.h"

#include "foundation/helpers/collection_extensions.h"
#include "items/colliders/item_colliders.h"
#include "items/colliders/obstacle_colliders.h"
#include "items/drag/item_draggable.h"
#include "items/interactions/interactions_controller.h"
#include "items/location/area_bounds_manager.h"
#include "items/location/ground_height_manager.h"
#include "items/location/scroll_controller.h"
#include "items/tuning/global_params.h"

namespace rozized {

using namespace engine;

namespace {

Vec2 OnOrBelowGround(Vec2 position) {
    return {position.x, std::min(position.y, GroundHeightManager::Instance()->GetHeightAtPos(position.x))};
}

/// The footprint is made a little smaller, so that touching an edge does not count.
std::vector<ObstacleColliderBase*> ObstaclesAt(Vec2 position, const GroundCollider& ground) {
    return ObstacleColliderBase::FindTouching(position, ground.GetSize(true) * 0.99f);
}

float FrontEdgeOf(const std::vector<Ref<ObstacleColliderBase>>& obstacles) {
    float lowest = obstacles.front()->GetLowestYPoint();
    for (const auto& obstacle : obstacles) {
        if (!obstacle->ExcludeFromFrontPlacement()) lowest = std::min(lowest, obstacle->GetLowestYPoint());
    }
    return lowest;
}

}  // namespace

ENGINE_REGISTER(PlacementSelf);

void PlacementSelf::PlaceToAvailablePosition(ItemDraggable& item, Vec2 targetPos) {
    Obstacles& obstacles = item.GetInteractionsController().ObstacleColliders;
    // Let go past an end of the room, the item is kept from whatever stands where it is brought back to.
    Vec2 position(AreaBoundsManager::Instance()->ClampWithinAreaBounds(targetPos.x), targetPos.y);
    if (obstacles.empty()) {
        // What is let go above a cupboard would otherwise fall behind it, out of reach.
        position = OnOrBelowGround(position);
        CollectionExtensions::AddDistinct(obstacles, ObstaclesAt(position, item.GetGroundCollider()));
    }
    if (!obstacles.empty()) position = ApplyObstacleOffset(item, position);
    placePos.x = AreaBoundsManager::Instance()->ClampWithinAreaBounds(position.x);
    placePos.y = Clamp(position.y, ScrollController::Instance()->MinScreenYBound(),
                       GroundHeightManager::Instance()->GetHeightAtPos(targetPos.x));
    StartAction(item);
}

Vec2 PlacementSelf::ApplyObstacleOffset(ItemDraggable& item, Vec2 currentPos) const {
    Obstacles& obstacles = item.GetInteractionsController().ObstacleColliders;
    const GroundCollider& ground = item.GetGroundCollider();
    if (!GlobalParams::Params().alwaysPlaceInFront) {
        const ObstacleColliderBase* first = obstacles.front();
        const Vec2 outside = OnOrBelowGround(first->GetClosestOutsidePosition(ground.GetBoxCollider(), currentPos));
        if (ObstaclesAt(outside, ground).empty()) return outside;
    }
    return OnOrBelowGround(FindFrontPlacementAvailablePos(obstacles, ground));
}

Vec2 PlacementSelf::FindFrontPlacementAvailablePos(Obstacles& obstacles, const GroundCollider& ground) const {
    for (int depth = 1;; ++depth) {
        const Vec2 position(Position().x, FrontEdgeOf(obstacles) - ground.GetHalfHeight(true));
        const std::size_t known = obstacles.size();
        if (depth > MAX_OBSTACLE_SEARCH_DEPTH) {
            LogError(fmt::format("Max search depth reached while trying to place: {} | Colliders: {}", selfItem->Name(),
                                 known));
            return position;
        }
        CollectionExtensions::AddDistinct(obstacles, ObstaclesAt(position, ground));
        if (obstacles.size() == known) return position;
    }
}

}  // namespace rozized
