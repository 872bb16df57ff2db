#pragma once

#include "platform/engine.h"

// What a draggable item asks of those that place it: the broker of its interactions and the placement that brings it
// to its place. They answer from above; the drag never includes them.
namespace rozized {

class ActionBase;
class BoundsCollider;
class ItemDraggable;

/// The broker between a draggable item and the items around it, as the item asks it. The InteractionsController
/// answers.
class IItemInteractions {
public:
    virtual ~IItemInteractions() = default;

    virtual void OnDragStart() = 0;
    virtual void OnDragFinish() = 0;
    /// Gives the item to the best placement at `targetPos`, or drops it there. Nothing while it is being placed.
    virtual void PerformPlacement(bool updatePlacements, engine::Vec2 targetPos, const BoundsCollider& itemBounds) = 0;
    virtual bool IsItemBeingPlaced() const = 0;
    /// Keeps an action that has started on the item from outside among those that run.
    virtual void AddActiveInteraction(ActionBase& action, ItemDraggable& item) = 0;
    virtual void StopActiveInteraction(const ActionBase& action) = 0;
};

/// The placement that is bringing an item to its place, as the item asks it. PlacementBase answers.
class IRunningPlacement {
public:
    virtual ~IRunningPlacement() = default;

    /// Stops bringing the item, unless that is over already.
    virtual void StopPlacing(ItemDraggable& item) = 0;
};

}  // namespace rozized
