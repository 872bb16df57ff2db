#pragma once

#include "items/colliders/box_collider_base.h"

namespace rozized {

class ClickPointerEvents;
class ItemsContainer;

/// The whole visible item, which takes its touches.
class BoundsCollider : public BoxColliderBase {
public:
    static void Describe(engine::Type<BoundsCollider>& type);

    ClickPointerEvents* PointerEvents() const { return pointerEvents; }
    ItemsContainer* PlaceBehindContainer() const { return placeBehindContainer; }
    /// Moves the box behind all that lies in its containers, so that touches reach those items first.
    void LookForFurthestPriorityItem();

private:
    void OnCreate() override;
    void OnStart() override;
    std::vector<ItemsContainer*> WatchedContainers() const;

    engine::Ref<ClickPointerEvents> pointerEvents;
    engine::Ref<ItemsContainer> placeBehindContainer;
    std::vector<engine::Ref<ItemsContainer>> morePlacementContainers;
};

/// The item's footprint, centred on its pivot.
class GroundCollider : public BoxColliderBase {
public:
    static void Describe(engine::Type<GroundCollider>& type);

    /// Makes the footprint as wide as the item while that is picked up and enlarged.
    void ApplyCorrectSize();

private:
    void OnWire() override;
    void OnValidate(engine::Problems& problems) override;
    void OnCreate() override { ApplyCorrectSize(); }

    engine::Ref<BoundsCollider> boundsCollider;
};

/// The box of an OverlapInteraction.
class OverlapCollider : public BoxColliderBase {};

/// The region of an area placement.
class PlacementCollider : public BoxColliderBase {};

}  // namespace rozized
