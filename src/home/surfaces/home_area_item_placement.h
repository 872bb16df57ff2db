#pragma once

#include "platform/engine.h"
#include "platform/scene/layers.h"

namespace engine {
class BoxCollider;
}

namespace rozized {

class CurtainsController;
class DragControllerGroundLevel;
class ItemBase;
class ObstacleColliderBase;
class ObstacleColliderBox;
class OrderController;

/// Where a piece of decor may rest when it is left at a point, and the glide that takes it there. The item's own
/// obstacle box stands on the item's position: tested at p, its centre is p + (0, height / 2).
class HomeAreaItemPlacementBase : public engine::Component {
public:
    static constexpr float OBSTACLE_SEARCH_SIZE_MULT = 0.99f;
    static constexpr float MIN_DIST_FROM_SCREEN_BOT = 0.5f;
    static constexpr float DEFAULT_PLACEMENT_DURATION = 0.2f;
    static constexpr int MAX_OBSTACLE_SEARCH_DEPTH = 200;
    static constexpr std::string_view OBSTACLE_LAYER = "ObstacleHomeItem";
    static constexpr std::string_view OBSTACLE_WALLS_LAYER = "ObstacleHomeWalls";
    static constexpr std::string_view OBSTACLE_ENVIRONMENT_LAYER = "ObstacleHomeEnvironment";
    static constexpr std::string_view CURTAINS_HOLDER_LAYER = "Unique";

    static void Describe(engine::Type<HomeAreaItemPlacementBase>& type);

    /// Only judges: nothing moves, and nothing else changes.
    virtual engine::Vec2 GetAvailablePos(engine::Vec2 currentPos) = 0;
    virtual void PlaceToAvailablePosition();
    engine::Vec2 GetAvailablePlacementPos() { return GetAvailablePos(ItemPos()); }
    /// Judges the spot as if the item stood at `targetPos`, and glides there from where it is.
    virtual void PlaceToAvailablePositionAt(engine::Vec2 targetPos);
    /// Where it would rest if it were let go at `targetPos`; nothing moves.
    engine::Vec2 GetAvailablePosAt(engine::Vec2 targetPos);
    /// As if it had been let go at `targetPos`: judged there, it glides to the answer from where it is.
    void PlaceAsIfLetGoAt(engine::Vec2 targetPos) { ProbeAndGlide(targetPos, Moved().Position()); }
    /// Whether it stays in the room if it is let go at that point.
    virtual bool StaysAt(engine::Vec2) const { return true; }
    /// With true, no later glide starts until a call with false.
    void StopPlacement(bool disableFuturePlacements);
    bool IsPlacing() const { return glide.IsRunning(); }
    virtual float FindPlacementPosX(const ObstacleColliderBase& frontObstacle) const;
    /// Those that overlap the item's box at `targetPos`, in the order of the query, without the item's own.
    std::vector<ObstacleColliderBase*> FindObstacleColliders(engine::Vec2 targetPos, engine::LayerMask layers) const;
    ObstacleColliderBox& SelfObstacle() const { return *selfObstacle; }

    engine::Event<> OnPlacementFinished;

protected:
    void PerformPlacement(engine::Vec2 availablePos);
    /// Probes `targetPos`, and glides to the answer from `returnTo`.
    void ProbeAndGlide(engine::Vec2 targetPos, engine::Vec3 returnTo);
    /// The answer when the item is dropped, rather than only judged. Kinds that act on a placement override it.
    virtual engine::Vec2 GetPlacementPos(engine::Vec2 currentPos) { return GetAvailablePos(currentPos); }
    engine::Vec2 OwnSize(bool useScale = true) const;
    /// The item's object, which the placement may sit below.
    engine::Entity& Moved() const;
    engine::Vec2 ItemPos() const { return engine::Vec2(Moved().Position()); }
    static ObstacleColliderBase* FindMostFrontObstacle(const std::vector<ObstacleColliderBase*>& obstacles);
    /// The item stands in front of the front obstacle, or beside it when that would take it too low; with `sideways`
    /// it only ever moves sideways. Beside means clear of every shape of `firstTest` at that depth, wherever room is.
    engine::Vec2 SearchAroundObstacles(engine::Vec2 currentPos, engine::LayerMask firstTest,
                                       engine::LayerMask followUpTest, bool sideways) const;
    /// Beside `front` at `at`'s depth: on the side the sideways rule picks if that is clear, otherwise at the x
    /// nearest to `at` where the item overlaps nothing of `layers`. With no room at that depth, the rule's side.
    engine::Vec2 Beside(const ObstacleColliderBase& front, engine::Vec2 at, engine::LayerMask layers) const;
    /// Between the bottom of the view and the ground line, less the item's height.
    engine::Vec2 KeepOnFloor(engine::Vec2 position) const;

    engine::Ref<ObstacleColliderBox> selfObstacle;
    engine::Ref<OrderController> orderController;
    float placementDuration = DEFAULT_PLACEMENT_DURATION;

private:
    std::vector<ObstacleColliderBase*> OthersIn(engine::Vec2 center, engine::Vec2 size, engine::LayerMask layers) const;
    std::optional<float> NearestFreeX(engine::Vec2 at, engine::LayerMask layers) const;

    bool disablePlacement = false;
    engine::Tween glide;
};

/// Free on the floor, in front of whatever stands in the way.
class HomeAreaItemPlacementFloor : public HomeAreaItemPlacementBase {
public:
    engine::Vec2 GetAvailablePos(engine::Vec2 currentPos) override;
    /// A piece tapped in from the catalogue comes out at the front of the floor, below the point given, so that no
    /// piece stands before it and hides it; what stands there makes room for it.
    void PlaceToAvailablePositionAt(engine::Vec2 targetPos) override;
};

/// Along the back edge of the floor: it only moves sideways.
class HomeAreaItemPlacementFloorEdge : public HomeAreaItemPlacementBase {
public:
    static void Describe(engine::Type<HomeAreaItemPlacementFloorEdge>& type);

    engine::Vec2 GetAvailablePos(engine::Vec2 currentPos) override;
    void PlaceToAvailablePositionAt(engine::Vec2 targetPos) override;

private:
    engine::Ref<DragControllerGroundLevel> dragController;
};

/// Flat on the floor, clear of the room's fixed things.
class HomeAreaItemPlacementCarpet : public HomeAreaItemPlacementBase {
public:
    engine::Vec2 GetAvailablePos(engine::Vec2 currentPos) override;
};

/// On the wall, between the ground line and the top of the view.
class HomeAreaItemPlacementWall : public HomeAreaItemPlacementBase {
public:
    engine::Vec2 GetAvailablePos(engine::Vec2 currentPos) override;
};

/// Under the ceiling: any point will do, and the item slides there along the top of the view.
class HomeAreaItemPlacementCeiling : public HomeAreaItemPlacementBase {
public:
    engine::Vec2 GetAvailablePos(engine::Vec2 currentPos) override { return currentPos; }
    void PlaceToAvailablePositionAt(engine::Vec2 targetPos) override;
};

/// On the nearest curtains holder that takes this kind of curtains. Curtains dropped where there is none are taken
/// away once their glide has ended.
class HomeAreaItemPlacementCurtains : public HomeAreaItemPlacementBase {
public:
    static void Describe(engine::Type<HomeAreaItemPlacementCurtains>& type);

    engine::Vec2 GetAvailablePos(engine::Vec2 currentPos) override;
    bool StaysAt(engine::Vec2 currentPos) const override { return FindHolder(currentPos) != nullptr; }

protected:
    engine::Vec2 GetPlacementPos(engine::Vec2 currentPos) override;

private:
    class CurtainsHolder* FindHolder(engine::Vec2 currentPos) const;
    void OnCreate() override;
    void DiscardIfArmed();

    engine::Vec2 placementOffset{0};
    engine::Ref<engine::BoxCollider> selfArea;
    engine::Ref<ItemBase> selfItem;
    engine::Ref<CurtainsController> curtainsController;
    /// Set by a drop on no holder, for the glide that follows it only.
    bool discardAfterGlide = false;
};

}  // namespace rozized
