#include "items/placement/placement_self.h"

#include "foundation/helpers/collection_extensions.h"
#include "items/colliders/item_colliders.h"
#include "items/colliders/obstacle_colliders.h"
#include "items/drag/item_draggable.h"
#include "items/location/area_bounds_manager.h"
#include "items/location/ground_height_manager.h"
#include "items/location/scroll_controller.h"
#include "items/model/order_controller.h"
#include "items/tuning/global_params.h"
#include "platform/render/renderer.h"
#include "platform/ui/sight.h"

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

/// The places that are tried around the one first chosen, this far apart and so far out to each side.
constexpr float kSearchStep = 0.4f;
constexpr int kSearchSteps = 15;

/// Whether the middle of the picture shows past what is drawn in front of it, so that a child sees what it is: what
/// `mover` draws now is left out, and `extra` is taken as drawn in front too.
bool Shows(const engine::Picture& picture, const Entity* own, const Entity& mover,
           std::optional<engine::Rect> extra = {}) {
    const Vec2 middle = picture.area.Center();
    if (extra && extra->Contains(middle)) return false;
    return std::ranges::none_of(engine::CoversOver(picture.area, picture.key, own), [&](const engine::Cover& cover) {
        return !cover.by->IsWithin(mover) && cover.area.Contains(middle);
    });
}

/// The things, other than the mover and what it holds, that draw something over `area` behind `key`.
std::vector<const ItemDraggable*> ThingsBehind(const engine::Rect& area, const engine::SortKey& key,
                                               const Entity& mover) {
    std::vector<const ItemDraggable*> things;
    for (const Renderer* renderer : Renderer::All()) {
        const Entity& entity = renderer->GetEntity();
        if (!renderer->HidesWhatIsBehind() || entity.IsWithin(mover) || renderer->GetSortKey() > key) continue;
        if (!renderer->Bounds().Intersects(area)) continue;
        const auto* thing = entity.GetComponentInParent<ItemDraggable>();
        if (thing && !mover.IsWithin(thing->GetEntity())) CollectionExtensions::AddDistinct(things, std::array{thing});
    }
    return things;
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

void PlacementSelf::PlaceToAvailablePosition(ItemDraggable& item, Vec2 targetPos, Obstacles& obstacles) {
    // Let go past an end of the room, the item is kept from whatever stands where it is brought back to.
    Vec2 position(AreaBoundsManager::Instance()->ClampWithinAreaBounds(targetPos.x), targetPos.y);
    if (obstacles.empty()) {
        // What is let go above a cupboard would otherwise fall behind it, out of reach.
        position = OnOrBelowGround(position);
        CollectionExtensions::AddDistinct(obstacles, ObstaclesAt(position, item.GetGroundCollider()));
    }
    if (!obstacles.empty()) position = ApplyObstacleOffset(item, position, obstacles);
    placePos.x = AreaBoundsManager::Instance()->ClampWithinAreaBounds(position.x);
    placePos.y = Clamp(position.y, ScrollController::Instance()->MinScreenYBound(),
                       GroundHeightManager::Instance()->GetHeightAtPos(targetPos.x));
    placePos = NearestPlaceInSight(item, placePos);
    StartAction(item);
}

Vec2 PlacementSelf::NearestPlaceInSight(ItemDraggable& item, Vec2 wanted) const {
    const Entity& mover = item.GetEntity();
    const std::optional<engine::Picture> now = engine::PictureOf(mover);
    if (!now) return wanted;
    // It is measured as it is carried, larger than it will rest.
    const Vec2 from = mover.Position();
    const Vec2 scale = glm::max(glm::abs(Vec2(mover.LocalScale())), Vec2(0.01f));
    const GroundCollider& ground = item.GetGroundCollider();
    const float lowest = ScrollController::Instance()->MinScreenYBound();
    const AreaBoundsManager& bounds = *AreaBoundsManager::Instance();

    const auto restsThere = [&](Vec2 at) {
        return at.y >= lowest && at.y <= GroundHeightManager::Instance()->GetHeightAtPos(at.x) &&
               bounds.ClampWithinAreaBounds(at.x) == at.x && ObstaclesAt(at, ground).empty();
    };
    const auto inSight = [&](Vec2 at) {
        const engine::Picture there{{at + (now->area.min - from) / scale, at + (now->area.max - from) / scale},
                                    item.GetOrderController().SortKeyStandingAt(at)};
        if (!Shows(there, &mover, mover)) return false;
        // Nor may it hide all of something that showed before.
        return std::ranges::all_of(ThingsBehind(there.area, there.key, mover), [&](const ItemDraggable* thing) {
            const std::optional<engine::Picture> behind = engine::PictureOf(thing->GetEntity());
            const Entity& entity = thing->GetEntity();
            return !behind || !Shows(*behind, &entity, mover) || Shows(*behind, &entity, mover, there.area);
        });
    };
    if (inSight(wanted)) return wanted;

    // The nearest first, and of those as near, the one further forward.
    std::vector<Vec2> offsets;
    for (int i = -kSearchSteps; i <= kSearchSteps; ++i) {
        for (int j = -kSearchSteps; j <= kSearchSteps; ++j) {
            if (i != 0 || j != 0)
                offsets.emplace_back(static_cast<float>(i) * kSearchStep, static_cast<float>(j) * kSearchStep);
        }
    }
    std::ranges::stable_sort(offsets, [](Vec2 a, Vec2 b) {
        const float da = glm::length(a), db = glm::length(b);
        return std::abs(da - db) > 1e-4f ? da < db : a.y < b.y;
    });
    for (const Vec2& offset : offsets) {
        if (restsThere(wanted + offset) && inSight(wanted + offset)) return wanted + offset;
    }
    return wanted;
}

Vec2 PlacementSelf::ApplyObstacleOffset(ItemDraggable& item, Vec2 currentPos, Obstacles& obstacles) const {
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
