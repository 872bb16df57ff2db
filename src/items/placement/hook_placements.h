#pragma once

#include "items/placement/placement_base.h"

namespace engine {
class BoxCollider;
}

namespace rozized {

/// A hook at this object's position, for empty items that have a point to hang by.
class PlacementHook : public PlacementBase {
public:
    bool CanInteractWith(ItemBase& item) override;
    engine::Vec2 GetPlacePos(ItemDraggable& item) override;
};

/// Holds one drawing canvas, and brings a blank one when that is taken off.
class PlacementEasel : public PlacementHook {
public:
    static void Describe(engine::Type<PlacementEasel>& type);

    bool CanInteractWith(ItemBase& item) override;
    /// A painted occupant is dropped, a blank one destroyed.
    void StartAction(ItemBase& item) override;
    /// Drops the canvas below the easel. This counts as two removals.
    void RemoveCanvas(ItemDraggable& canvas);
    virtual void SpawnCanvas();

    /// While set, the next removal brings no blank canvas.
    bool IgnoreSpawning() const { return ignoreSpawning; }
    void SetIgnoreSpawning(bool ignore) { ignoreSpawning = ignore; }

protected:
    void OnCreate() override;

private:
    void OnCanvasRemoved(ItemBase& canvas);
    void OnCanvasPlaced(ItemBase& canvas);

    engine::Template<ItemDraggable> canvasObject;
    engine::Ref<engine::BoxCollider> overlapCollider;
    engine::Ref<engine::Entity> canvasSpawnPoint;
    bool replacing = false;
    bool ignoreSpawning = false;
};

}  // namespace rozized
