/*
 * Finds where a dropped item may rest in the home and glides it there. The base puts the item at
 * the target for a moment, asks for a position, puts the item back and starts a tween; the
 * subclasses supply the rules for floor, floor edge, carpet, wall, ceiling and curtains. The floor
 * kinds share one search, which steps forward past obstacles and goes sideways where there is no
 * room in front. The item's position is the middle of its bottom edge, and a lower y means further
 * to the front.
 */
#include "home/surfaces/home_area_item_placement.h"

#include "foundation/helpers/transform_extensions.h"
#include "home/surfaces/action_customizable.h"
#include "home/surfaces/curtains.h"
#include "home/surfaces/decor_piece.h"
#include "home/surfaces/obstacle_actions.h"
#include "items/colliders/obstacle_colliders.h"
#include "items/drag/drag_controller.h"
#include "items/location/area_bounds_manager.h"
#include "items/location/ground_height_manager.h"
#include "items/location/scroll_controller.h"
#include "items/model/item_base.h"
#include "items/model/order_controller.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"

namespace rozized {

using namespace engine;

ENGINE_REGISTER(HomeAreaItemPlacementFloor);
ENGINE_REGISTER(HomeAreaItemPlacementFloorEdge);
ENGINE_REGISTER(HomeAreaItemPlacementCarpet);
ENGINE_REGISTER(HomeAreaItemPlacementWall);
ENGINE_REGISTER(HomeAreaItemPlacementCeiling);
ENGINE_REGISTER(HomeAreaItemPlacementCurtains);

namespace {

LayerMask Layers(std::initializer_list<std::string_view> names) { return LayerMask::Of(names); }

const ItemBase* OwnerItem(const Component& component) { return component.GetEntity().GetComponentInParent<ItemBase>(); }

}  // namespace

void HomeAreaItemPlacementBase::Describe(Type<HomeAreaItemPlacementBase>& type) {
    type.Field("selfObstacle", &HomeAreaItemPlacementBase::selfObstacle).Wire(Wiring::Children).Required();
    type.Field("orderController", &HomeAreaItemPlacementBase::orderController).Wire(Wiring::Parents).Required();
    type.Field("placementDuration", &HomeAreaItemPlacementBase::placementDuration);
}

Vec2 HomeAreaItemPlacementBase::OwnSize(bool useScale) const { return selfObstacle->GetSize(useScale); }

// The order controller's entity is what moves, and that may be a parent of the one this component
// sits on.
Entity& HomeAreaItemPlacementBase::Moved() const { return orderController->GetEntity(); }

void HomeAreaItemPlacementBase::PlaceToAvailablePosition() { PerformPlacement(GetPlacementPos(ItemPos())); }

void HomeAreaItemPlacementBase::PlaceToAvailablePositionAt(Vec2 targetPos) {
    ProbeAndGlide(targetPos, Moved().Position());
}

Vec2 HomeAreaItemPlacementBase::GetAvailablePosAt(Vec2 targetPos) {
    // The item is really moved for the question and put back afterwards, because the search reads
    // ItemPos() as well as its argument. It asks GetAvailablePos, not GetPlacementPos, so that for
    // curtains the question neither hangs nor discards anything.
    const Vec3 returnTo = Moved().Position();
    TransformExtensions::SetPosition(Moved(), {targetPos, 0});
    const Vec2 answer = GetAvailablePos(targetPos);
    TransformExtensions::SetPosition(Moved(), returnTo);
    return answer;
}

void HomeAreaItemPlacementBase::ProbeAndGlide(Vec2 targetPos, Vec3 returnTo) {
    // Queries see the item where it is put, so the probe needs no physics step of its own.
    TransformExtensions::SetPosition(Moved(), {targetPos, 0});
    const Vec2 answer = GetPlacementPos(targetPos);
    // Must come before PerformPlacement, which takes the item's position as the start of the
    // glide; the caller thus chooses that start through returnTo.
    TransformExtensions::SetPosition(Moved(), returnTo);
    PerformPlacement(answer);
}

void HomeAreaItemPlacementBase::StopPlacement(bool disableFuturePlacements) {
    glide.Cancel();
    // Passing false also lifts an earlier ban.
    disablePlacement = disableFuturePlacements;
}

void HomeAreaItemPlacementBase::PerformPlacement(Vec2 availablePos) {
    if (disablePlacement) return;
    const Vec2 start = ItemPos();
    orderController->SetCorrectOrder(availablePos);
    glide = Tween::Run(this, placementDuration,
                       [this, start, availablePos](float t) {
                           // From (0, 0) to (4, 2) a t of 0.5 gives (2, 1). The clamp keeps a t
                           // outside 0 to 1 from passing either end; z is read anew below, so a
                           // depth set during the glide stays.
                           const Vec2 at = start + (availablePos - start) * std::clamp(t, 0.0f, 1.0f);
                           TransformExtensions::SetPosition(Moved(), {at, Moved().Position().z});
                       })
                .SetEase(Ease::OutQuart)
                .OnComplete([this] { OnPlacementFinished.Raise(); });
}

std::vector<ObstacleColliderBase*> HomeAreaItemPlacementBase::OthersIn(Vec2 center, Vec2 size, LayerMask layers) const {
    const ItemBase* self = OwnerItem(*this);
    std::vector<ObstacleColliderBase*> found;
    for (Collider* hit : Physics::OverlapBox(center, size, layers)) {
        auto* obstacle = hit->GetComponent<ObstacleColliderBase>();
        // Every box of the item itself is its own, whichever the placement was given.
        if (!obstacle || obstacle == selfObstacle.Get() || (self && OwnerItem(*obstacle) == self)) continue;
        found.push_back(obstacle);
    }
    return found;
}

std::vector<ObstacleColliderBase*> HomeAreaItemPlacementBase::FindObstacleColliders(Vec2 targetPos,
                                                                                    LayerMask layers) const {
    return OthersIn(targetPos + Vec2(0, OwnSize().y / 2), OwnSize() * OBSTACLE_SEARCH_SIZE_MULT, layers);
}

ObstacleColliderBase* HomeAreaItemPlacementBase::FindMostFrontObstacle(
    const std::vector<ObstacleColliderBase*>& obstacles) {
    // Stays null only for an empty list, which the search below never passes; of shapes equally
    // low the first found is kept.
    ObstacleColliderBase* front = nullptr;
    for (ObstacleColliderBase* obstacle : obstacles) {
        if (!front || obstacle->GetLowestYPoint() < front->GetLowestYPoint()) front = obstacle;
    }
    return front;
}

float HomeAreaItemPlacementBase::FindPlacementPosX(const ObstacleColliderBase& frontObstacle) const {
    // For an obstacle from 2 to 4 and an item 2 wide the spots are 1 and 5. With room on both
    // sides an item at 2.5 takes 1, and one at 3, as far from both, takes 5. Near an edge of the
    // area the spot that does not fit yields to the other.
    const float half = OwnSize().x / 2;
    const float right = frontObstacle.GetFurthestBoundsSidePoint(true) + half;
    const float left = frontObstacle.GetFurthestBoundsSidePoint(false) - half;
    const Rect area = IHomeRoom::Here().Bounds().AreaBoundsCol().Bounds();
    if (right > area.max.x - MIN_DIST_FROM_SCREEN_BOT) return left;
    if (left < area.min.x + MIN_DIST_FROM_SCREEN_BOT) return right;
    const float x = ItemPos().x;
    return std::abs(left - x) < std::abs(right - x) ? left : right;
}

Vec2 HomeAreaItemPlacementBase::SearchAroundObstacles(Vec2 currentPos, LayerMask firstTest, LayerMask followUpTest,
                                                      bool sideways) const {
    std::vector<ObstacleColliderBase*> obstacles = FindObstacleColliders(currentPos, firstTest);
    if (obstacles.empty()) return currentPos;
    const float minY = IHomeRoom::Here().Scroll().MinScreenYBound() + MIN_DIST_FROM_SCREEN_BOT;
    for (int depth = 1;; ++depth) {
        const ObstacleColliderBase& front = *FindMostFrontObstacle(obstacles);
        // Keeps the item's x and puts its top edge at the front shape's lowest point: with that at
        // -2 and an item 1.5 high, y is -3.5.
        const Vec2 candidate{ItemPos().x, front.GetLowestYPoint() - OwnSize().y};
        // A spot beside is clear of everything at its depth, so it needs no further test.
        if (sideways || candidate.y < minY) return Beside(front, ItemPos(), firstTest);
        // Bounds the number of rounds; past it the last spot in front is taken as it is.
        if (depth > MAX_OBSTACLE_SEARCH_DEPTH) {
            LogError(fmt::format("Max search depth reached while trying to place: {} | Colliders: {}", Name(),
                                 obstacles.size()));
            return candidate;
        }
        // In front of the lowest shape found so far it clears all of them: only new ones can stand in the way.
        bool grown = false;
        for (ObstacleColliderBase* more : FindObstacleColliders(candidate, followUpTest)) {
            if (std::ranges::find(obstacles, more) != obstacles.end()) continue;
            // Shapes stay in the list, so each further round has at least one new one, and the
            // front never moves back up.
            obstacles.push_back(more);
            grown = true;
        }
        if (!grown) return candidate;
    }
}

Vec2 HomeAreaItemPlacementBase::Beside(const ObstacleColliderBase& front, Vec2 at, LayerMask layers) const {
    // First the spot right beside the front shape; if that is taken, the nearest free x; if there
    // is none, the first spot after all.
    const Vec2 ruled{FindPlacementPosX(front), at.y};
    if (FindObstacleColliders(ruled, layers).empty()) return ruled;
    return {NearestFreeX(at, layers).value_or(ruled.x), at.y};
}

namespace {

/// The positions of the item's pivot from which it would overlap a shape, ends excluded.
struct Span {
    float from, to;
};

/// The position nearest to `x` between the limits that no span shuts out, kept `margin` clear of the spans' ends; of
/// two as near, the right one, as the sideways rule does.
std::optional<float> NearestOpen(float x, std::vector<Span> shut, float margin, float lowest, float highest) {
    std::ranges::sort(shut, {}, &Span::from);
    std::optional<float> best;
    const auto consider = [&](float from, float to) {
        if (from > to) return;
        const float at = std::clamp(x, from, to);
        const float distance = std::abs(at - x);
        if (!best || distance < std::abs(*best - x) || (distance == std::abs(*best - x) && at > *best)) best = at;
    };
    // Here the present free stretch begins. With limits 0 and 10, margin 0.1, x 2.8 and spans 1 to
    // 3 and 3.1 to 5, the spans join, since 3.1 is less than 3.2; free are 0 to 0.9 and 5.1 to 10,
    // and 0.9 wins at a distance of 1.9 against 2.3.
    float open = lowest;
    for (std::size_t index = 0; index < shut.size();) {
        float to = shut[index].to;
        const float from = shut[index].from;
        // Spans that overlap, or leave no room between them, shut out one stretch.
        for (++index; index < shut.size() && shut[index].from < to + 2 * margin; ++index) {
            to = std::max(to, shut[index].to);
        }
        consider(open, std::min(from - margin, highest));
        open = std::max(open, to + margin);
    }
    consider(open, highest);
    return best;
}

/// How far up a shape reaches beyond what its piece stands on: a tall piece's box is raised so that nothing is put
/// down behind it.
float RaisedHeight(const ObstacleColliderBase& shape) {
    const auto* box = dynamic_cast<const ObstacleColliderBox*>(&shape);
    const ItemBase* owner = OwnerItem(shape);
    const auto* obstacles = owner ? owner->GetActionOfType<ActionObstacleController>() : nullptr;
    // Zero for a shape that is no box or whose item has no obstacle controller, so its full height
    // counts.
    return box && obstacles ? obstacles->RaisedHeight(*box) : 0;
}

}  // namespace

std::optional<float> HomeAreaItemPlacementBase::NearestFreeX(Vec2 at, LayerMask layers) const {
    const Vec2 size = OwnSize();
    const Rect area = IHomeRoom::Here().Bounds().AreaBoundsCol().Bounds();
    const float lowest = area.min.x + MIN_DIST_FROM_SCREEN_BOT;
    const float highest = area.max.x - MIN_DIST_FROM_SCREEN_BOT;
    // Shapes that only touch the item do not count, as in every other test; a place found is as far from each as the
    // sideways rule puts it.
    const float reach = size.x * OBSTACLE_SEARCH_SIZE_MULT / 2;
    const float margin = size.x / 2 - reach;
    // The band has the same height and place as the box in FindObstacleColliders, so both tests
    // agree on what is in the way.
    const float bandLow = at.y + size.y * (1 - OBSTACLE_SEARCH_SIZE_MULT) / 2;
    const float bandHigh = at.y + size.y * (1 + OBSTACLE_SEARCH_SIZE_MULT) / 2;
    // The box is one item width wider than the area at each side, as an item at a limit can reach
    // out over the edge.
    const std::vector<ObstacleColliderBase*> others =
        OthersIn({area.Center().x, (bandLow + bandHigh) / 2}, {area.Size().x + 2 * size.x, bandHigh - bandLow}, layers);
    const auto spanOf = [reach](const ObstacleColliderBase& other) {
        return Span{other.GetFurthestBoundsSidePoint(false) - reach, other.GetFurthestBoundsSidePoint(true) + reach};
    };
    std::vector<Span> shut;
    for (const ObstacleColliderBase* other : others) shut.push_back(spanOf(*other));
    if (auto clear = NearestOpen(at.x, shut, margin, lowest, highest)) return clear;
    // With no room clear of everything, behind a tall piece rather than on one.
    shut.clear();
    for (const ObstacleColliderBase* other : others) {
        const float bottom = other->GetLowestYPoint();
        // A box from 0 to 3 raised by 2 counts only up to 1, so an item whose band starts at 1.2
        // may stand behind it.
        const float top = bottom + other->GetSize(true).y - RaisedHeight(*other);
        if (bottom < bandHigh && top > bandLow) shut.push_back(spanOf(*other));
    }
    return NearestOpen(at.x, shut, margin, lowest, highest);
}

Vec2 HomeAreaItemPlacementBase::KeepOnFloor(Vec2 position) const {
    const float lower = IHomeRoom::Here().Scroll().MinScreenYBound() + MIN_DIST_FROM_SCREEN_BOT;
    // The item's top edge may come no higher than the floor's height there. With a lower bound of
    // -5 and this limit at -1, a y of -7 becomes -5 and a y of 0 becomes -1.
    const float ground = IHomeRoom::Here().Ground().GetHeightAtPos(position.x) - OwnSize().y;
    const float x = IHomeRoom::Here().Bounds().ClampWithinAreaBounds(position.x);
    if (position.y < lower) return {x, lower};
    return {x, std::min(position.y, ground)};
}

Vec2 HomeAreaItemPlacementFloor::GetAvailablePos(Vec2 currentPos) {
    // Walls count at the first position and for spots beside, but not for spots in front.
    const Vec2 found = SearchAroundObstacles(currentPos, Layers({OBSTACLE_LAYER, OBSTACLE_WALLS_LAYER}),
                                             Layers({OBSTACLE_LAYER}), false);
    return KeepOnFloor(found);
}

void HomeAreaItemPlacementFloor::PlaceToAvailablePositionAt(Vec2 targetPos) {
    // The target's own y is dropped: the lowest float is below the lower bound, so KeepOnFloor
    // lifts it to the front of the floor and the search starts there.
    HomeAreaItemPlacementBase::PlaceToAvailablePositionAt(
        KeepOnFloor({targetPos.x, std::numeric_limits<float>::lowest()}));
}

void HomeAreaItemPlacementFloorEdge::Describe(Type<HomeAreaItemPlacementFloorEdge>& type) {
    type.Base<HomeAreaItemPlacementBase>();
    type.Field("dragController", &HomeAreaItemPlacementFloorEdge::dragController).Wire(Wiring::Parents).Required();
}

Vec2 HomeAreaItemPlacementFloorEdge::GetAvailablePos(Vec2 currentPos) {
    // The last argument sends the search sideways at once, so the follow-up layers are not
    // consulted and y stays.
    const Vec2 found = SearchAroundObstacles(currentPos, Layers({OBSTACLE_LAYER, OBSTACLE_WALLS_LAYER}),
                                             Layers({OBSTACLE_LAYER}), true);
    return {IHomeRoom::Here().Bounds().ClampWithinAreaBounds(found.x), ItemPos().y};
}

void HomeAreaItemPlacementFloorEdge::PlaceToAvailablePositionAt(Vec2 targetPos) {
    const float ground = IHomeRoom::Here().Ground().GetHeightAtPos(targetPos.x) + dragController->GroundLevelOffset();
    // The return point lies at the ground height too, so the item slides only sideways.
    ProbeAndGlide({targetPos.x, ground}, {ItemPos().x, ground, Moved().Position().z});
}

Vec2 HomeAreaItemPlacementCarpet::GetAvailablePos(Vec2 currentPos) {
    const LayerMask environment = Layers({OBSTACLE_ENVIRONMENT_LAYER});
    return KeepOnFloor(SearchAroundObstacles(currentPos, environment, environment, false));
}

Vec2 HomeAreaItemPlacementWall::GetAvailablePos(Vec2 currentPos) {
    Vec2 point = currentPos;
    // The item is pushed out of the first obstacle in the list, then held between the floor and
    // the top of the view.
    const auto obstacles = FindObstacleColliders(currentPos, Layers({OBSTACLE_ENVIRONMENT_LAYER}));
    if (!obstacles.empty())
        point = obstacles.front()->GetClosestOutsidePosition(SelfObstacle().GetBoxCollider(), point);
    const float ground = IHomeRoom::Here().Ground().GetHeightAtPos(point.x);
    const float top = IHomeRoom::Here().Scroll().MaxScreenYBound() - OwnSize().y;
    const float x = IHomeRoom::Here().Bounds().ClampWithinAreaBounds(point.x);
    if (point.y < ground) return {x, ground};
    return {x, std::min(point.y, top)};
}

void HomeAreaItemPlacementCeiling::PlaceToAvailablePositionAt(Vec2 targetPos) {
    // The item's top meets the top of the view: a bound of 5 and an unscaled height of 2 give 3.
    // The return point has the same y, so that the glide starts at the ceiling.
    const float ceiling = IHomeRoom::Here().Scroll().MaxScreenYBound() - OwnSize(false).y;
    ProbeAndGlide({targetPos.x, ceiling}, {ItemPos().x, ceiling, Moved().Position().z});
}

void HomeAreaItemPlacementCurtains::Describe(Type<HomeAreaItemPlacementCurtains>& type) {
    type.Base<HomeAreaItemPlacementBase>();
    type.Field("placementOffset", &HomeAreaItemPlacementCurtains::placementOffset);
    type.Field("selfArea", &HomeAreaItemPlacementCurtains::selfArea).Wire(Wiring::Self).Required();
    type.Field("selfItem", &HomeAreaItemPlacementCurtains::selfItem).Wire(Wiring::Parents).Required();
    type.Field("curtainsController", &HomeAreaItemPlacementCurtains::curtainsController)
        .Wire(Wiring::Parents)
        .Required();
}

void HomeAreaItemPlacementCurtains::OnCreate() {
    // The discarding waits for the end of the glide, so curtains dropped away from a holder still
    // finish their move.
    OnPlacementFinished.Add(this, &HomeAreaItemPlacementCurtains::DiscardIfArmed);
}

CurtainsHolder* HomeAreaItemPlacementCurtains::FindHolder(Vec2 currentPos) const {
    const Vec2 size = selfArea->Size();
    const auto types = curtainsController->GetAllAvailableCurtainsTypes();
    CurtainsHolder* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (Collider* hit : Physics::OverlapBox(currentPos + Vec2(0, size.y / 2), size, Layers({CURTAINS_HOLDER_LAYER}))) {
        auto* holder = hit->GetEntity().GetComponentInParent<CurtainsHolder>();
        // A holder whose kind these curtains have no look for is passed over, however near.
        if (!holder || std::ranges::find(types, holder->GetCurtainsType()) == types.end()) continue;
        const float distance = glm::distance(holder->PlacePos(), currentPos);
        if (distance < bestDistance) {
            best = holder;
            bestDistance = distance;
        }
    }
    return best;
}

Vec2 HomeAreaItemPlacementCurtains::GetAvailablePos(Vec2 currentPos) {
    const CurtainsHolder* holder = FindHolder(currentPos);
    return holder ? holder->PlacePos() + placementOffset : currentPos;
}

Vec2 HomeAreaItemPlacementCurtains::GetPlacementPos(Vec2 currentPos) {
    CurtainsHolder* holder = FindHolder(currentPos);
    // Set on each drop, so that a drop on a holder also clears an arming left from before.
    discardAfterGlide = !holder;
    if (!holder) return currentPos;
    // Runs before the glide, so other curtains on this holder are discarded now, not when the new
    // ones arrive.
    curtainsController->AddToHolder(*holder);
    return holder->PlacePos() + placementOffset;
}

void HomeAreaItemPlacementCurtains::DiscardIfArmed() {
    if (!std::exchange(discardAfterGlide, false)) return;
    if (auto* discard = selfItem->GetActionOfType<ActionCustomizable>()) discard->DiscardItem();
}

}  // namespace rozized
