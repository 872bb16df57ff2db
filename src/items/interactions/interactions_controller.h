#pragma once

#include "items/drag/placing.h"
#include "items/interactions/interactions_container.h"

namespace engine {
class Collider;
}

namespace rozized {

class ObstacleColliderBase;
class PlacementSelf;
class TriggerEnterComponent;

/// The broker between a draggable item and the items around it: it pairs their actions, runs them, and on release
/// finds the place where the item goes.
class InteractionsController : public engine::Component, public IItemInteractions {
public:
    static constexpr std::string_view INTERACTION_LAYER = "Overlap";
    static constexpr float INTERACTION_CHECK_DELAY = 0.1f;

    static void Describe(engine::Type<InteractionsController>& type);

    void OnDragStart() override;
    void OnDragFinish() override;
    /// Gives the item to the best placement at `targetPos`, or drops it there. Nothing while it is being placed.
    void PerformPlacement(bool updatePlacements, engine::Vec2 targetPos, const BoundsCollider& itemBounds) override;
    bool IsItemBeingPlaced() const override;

    static bool CanInteractWith(const InteractionInfo& interaction);
    bool TryToStartInteraction(const Interaction& interaction);
    void AddActiveInteraction(InteractionInfo interaction);
    void AddActiveInteraction(ActionBase& action, ItemDraggable& item) override;
    bool HasActiveItem(const ItemBase& item) const { return activeInteractions.HasItem(item); }
    void StopActiveInteraction(const ActionBase& action) override { activeInteractions.RemoveAndStopAction(action); }
    void StopActiveInteractions();

    /// Those that the item's footprint touches, and those that the search for a free spot has met.
    std::vector<engine::Ref<ObstacleColliderBase>> ObstacleColliders;

private:
    void OnWire() override;
    void OnCreate() override;
    void OnStart() override;

    void OnBoundsEnter(engine::Collider& other);
    void OnBoundsExit(engine::Collider& other);
    void OnGroundEnter(engine::Collider& other);
    void OnGroundExit(engine::Collider& other);
    void OnItemDestroy(ItemBase& item);

    void HandleNewInteraction(OverlapInteraction& zone, bool placementOnly);
    void FilterActions(ItemBase& interactWithItem, const std::vector<engine::Ref<ActionBase>>& actions,
                       OverlapInteraction& zone, bool placementOnly);
    void UpdatePlacements(engine::Vec2 targetPos);
    engine::Routine CheckWhileDragging();

    engine::Ref<ItemDraggable> selfItem;
    engine::Ref<PlacementSelf> placementSelf;
    engine::Ref<TriggerEnterComponent> boundsTriggerEnterComponent;
    engine::Ref<TriggerEnterComponent> groundTriggerEnterComponent;

    std::vector<engine::Ref<OverlapInteraction>> overlapInteractions;
    InteractionsContainer activeInteractions;
    InteractionsContainer placementInteractions;
    InteractionsContainer whileDraggingInteractions;
    InteractionsContainer onDragFinishInteractions;
    engine::RoutineHandle whileDraggingCheck;
    bool startingCheck = false;
};

}  // namespace rozized
