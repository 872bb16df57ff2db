#pragma once

#include "items/placement/hook_placements.h"

namespace engine {
class BoxCollider;
}

namespace rozized {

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
