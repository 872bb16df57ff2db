/*
 * Finds the obstacles that a box touches and works out where a footprint can stand without
 * overlapping one. PushOut does the geometry for both shapes, by shifting the footprint along the
 * normal that separates the two. A box obstacle applies it once, while a polygon first snaps to
 * its outline and then pushes repeatedly. These methods only compute positions; moving the object
 * is left to the caller.
 */
#include "items/colliders/obstacle_colliders.h"

#include "platform/physics/physics.h"

namespace rozized {

using namespace engine;

namespace {

/// Where the footprint's object must stand to be clear of the obstacle; null when it is clear at `position` already.
std::optional<Vec2> PushOut(const Collider& obstacle, const BoxCollider& footprint, Vec2 position) {
    const Outline footprintCorners = footprint.Corners();
    std::vector<Vec2> corners(footprintCorners.begin(), footprintCorners.end());
    // The corners are those of the footprint where it stands now, so they are carried over to the
    // position being tried.
    for (Vec2& corner : corners) corner += position - Vec2(footprint.Position());
    const Separation separation = Separate(obstacle.Corners(), corners);
    // Touching, at distance 0, already counts as clear.
    if (separation.distance >= 0) return std::nullopt;
    // The distance is negative here, so subtracting moves along the normal. With a distance of
    // -0.5 and a normal of (1, 0), position (2, 0) becomes (2.5, 0).
    return position - separation.normal * separation.distance;
}

}  // namespace

ENGINE_REGISTER(ObstacleColliderBox);
ENGINE_REGISTER(ObstacleColliderPolygon);

void ObstacleColliderBase::Describe(Type<ObstacleColliderBase>& type) {
    type.Field("excludeFromFrontPlacement", &ObstacleColliderBase::excludeFromFrontPlacement);
}

std::vector<ObstacleColliderBase*> ObstacleColliderBase::FindTouching(Vec2 center, Vec2 size) {
    std::vector<ObstacleColliderBase*> found;
    for (Collider* hit : Physics::OverlapBox(center, size, LayerMask::Of({OBSTACLE_LAYER}))) {
        // Colliders on the layer that carry no obstacle component are passed over.
        if (auto* obstacle = hit->GetComponent<ObstacleColliderBase>()) found.push_back(obstacle);
    }
    return found;
}

void ObstacleColliderBox::Describe(Type<ObstacleColliderBox>& type) {
    type.Base<ObstacleColliderBase>();
    type.Field("col", &ObstacleColliderBox::col).Wire(Wiring::Self).Required();
}

Vec2 ObstacleColliderBox::GetClosestOutsidePosition(const BoxCollider& incoming, Vec2 currentPos) const {
    return PushOut(*col, incoming, currentPos).value_or(currentPos);
}

Vec2 ObstacleColliderBox::GetCenterPos() const { return col->Bounds().Center(); }
float ObstacleColliderBox::GetLowestYPoint() const { return GetCenterPos().y - GetSize(true).y / 2; }

float ObstacleColliderBox::GetFurthestBoundsSidePoint(bool shouldFindRightSide) const {
    // With a centre at 3 and a width of 4, dividing by 2 gives the right side at 5, and by -2 the
    // left side at 1.
    return GetCenterPos().x + GetSize(true).x / (shouldFindRightSide ? 2 : -2);
}

Vec2 ObstacleColliderBox::GetSize(bool useScale) const {
    return useScale ? col->Size() * glm::abs(Vec2(GetEntity().LossyScale())) : col->Size();
}

void ObstacleColliderPolygon::Describe(Type<ObstacleColliderPolygon>& type) {
    type.Base<ObstacleColliderBase>();
    type.Field("col", &ObstacleColliderPolygon::col).Wire(Wiring::Self).Required();
}

Vec2 ObstacleColliderPolygon::GetClosestOutsidePosition(const BoxCollider& incoming, Vec2 currentPos) const {
    Vec2 position = SnapToOutline(incoming, currentPos);
    // One push can leave the footprint overlapping still, so the new place is tested again. The
    // limit guarantees an end; when it is reached, the last position is returned without another
    // test.
    for (int probe = 0; probe < MAX_SEARCH_DEPTH; ++probe) {
        const std::optional<Vec2> pushed = PushOut(*col, incoming, position);
        if (!pushed) break;
        position = *pushed;
    }
    return position;
}

Vec2 ObstacleColliderPolygon::SnapToOutline(const BoxCollider& incoming, Vec2 fallback) const {
    const Outline outline = col->Corners();
    Vec2 nearest = fallback;
    // The first pair tested always beats infinity, so the fallback comes back only when the
    // outline has no corners.
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (std::size_t index = 0; index < outline.size(); ++index) {
        for (const Vec2& corner : incoming.Corners()) {
            // The modulo closes the outline: with four corners, the edge from corner 3 leads back
            // to corner 0.
            const Vec2 onEdge = ClosestPointOnSegment(outline[index], outline[(index + 1) % outline.size()], corner);
            if (const float distance = glm::distance(onEdge, corner); distance < nearestDistance) {
                // The point on the edge itself becomes the position, not the shift that would
                // bring the corner there. Any overlap this leaves is for the pushes that follow.
                nearest = onEdge;
                nearestDistance = distance;
            }
        }
    }
    return nearest;
}

float ObstacleColliderPolygon::GetLowestYPoint() const { return col->Bounds().min.y; }

float ObstacleColliderPolygon::GetFurthestBoundsSidePoint(bool shouldFindRightSide) const {
    return shouldFindRightSide ? col->Bounds().max.x : col->Bounds().min.x;
}

Vec2 ObstacleColliderPolygon::GetSize(bool useScale) const {
    const Vec2 size = col->Bounds().Size();
    // The polygon's bounds are in the world and so include the scale already. It is divided out
    // for the unscaled size, the reverse of the box version, and must not be zero on either axis.
    return useScale ? size : size / glm::abs(Vec2(GetEntity().LossyScale()));
}

}  // namespace rozized
