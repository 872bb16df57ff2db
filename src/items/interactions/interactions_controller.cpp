#include "items/interactions/interactions_controller.h"

#include "foundation/helpers/collection_extensions.h"
#include "items/colliders/item_colliders.h"
#include "items/colliders/obstacle_colliders.h"
#include "items/colliders/trigger_enter_component.h"
#include "items/drag/drag_controller.h"
#include "items/drag/item_draggable.h"
#include "items/interactions/overlap_interaction.h"
#include "items/model/item_events.h"
#include "items/model/item_wiring.h"
#include "items/placement/placement_self.h"
#include "platform/physics/physics.h"

namespace rozized {

using namespace engine;

namespace {

template <class T>
T* OnLayer(Collider& collider, std::string_view layer) {
    return collider.GetEntity().Layer() == Layers::Index(layer) ? collider.GetComponent<T>() : nullptr;
}

}  // namespace

ENGINE_REGISTER(InteractionsController);

void InteractionsController::Describe(Type<InteractionsController>& type) {
    using Self = InteractionsController;
    type.Field("selfItem", &Self::selfItem).Wire(Wiring::Parents).Required();
    type.Field("placementSelf", &Self::placementSelf).Required();
    type.Field("boundsTriggerEnterComponent", &Self::boundsTriggerEnterComponent).Required();
    type.Field("groundTriggerEnterComponent", &Self::groundTriggerEnterComponent).Required();
}

void InteractionsController::OnWire() { WireFromItem(*this, placementSelf); }

void InteractionsController::OnCreate() {
    boundsTriggerEnterComponent->OnTriggerEnterActions.Add(this, &InteractionsController::OnBoundsEnter);
    boundsTriggerEnterComponent->OnTriggerExitActions.Add(this, &InteractionsController::OnBoundsExit);
    groundTriggerEnterComponent->OnTriggerEnterActions.Add(this, &InteractionsController::OnGroundEnter);
    groundTriggerEnterComponent->OnTriggerExitActions.Add(this, &InteractionsController::OnGroundExit);
}

void InteractionsController::OnStart() {
    if (ItemEvents* events = ItemEvents::Instance()) {
        events->OnItemDestroy.Add(this, &InteractionsController::OnItemDestroy);
    }
}

void InteractionsController::OnBoundsEnter(Collider& other) {
    auto* zone = OnLayer<OverlapInteraction>(other, INTERACTION_LAYER);
    if (!zone) return;
    overlapInteractions.emplace_back(zone);
    if (dynamic_cast<DragController*>(selfItem->CurrentStateController())) HandleNewInteraction(*zone, false);
}

void InteractionsController::OnBoundsExit(Collider& other) {
    auto* zone = OnLayer<OverlapInteraction>(other, INTERACTION_LAYER);
    if (!zone) return;
    const auto entry = std::find(overlapInteractions.begin(), overlapInteractions.end(), zone);
    if (entry != overlapInteractions.end()) overlapInteractions.erase(entry);
    onDragFinishInteractions.Remove(*zone);
    whileDraggingInteractions.Remove(*zone);
    placementInteractions.Remove(*zone);
    activeInteractions.RemoveByActivateType(*zone, ActivateTime::WhileDragging);
}

void InteractionsController::OnGroundEnter(Collider& other) {
    if (auto* obstacle = OnLayer<ObstacleColliderBase>(other, ObstacleColliderBase::OBSTACLE_LAYER)) {
        CollectionExtensions::AddDistinct(ObstacleColliders, std::array{obstacle});
    }
}

void InteractionsController::OnGroundExit(Collider& other) {
    if (auto* obstacle = OnLayer<ObstacleColliderBase>(other, ObstacleColliderBase::OBSTACLE_LAYER))
        std::erase(ObstacleColliders, obstacle);
}

void InteractionsController::OnItemDestroy(ItemBase& item) {
    activeInteractions.OnItemDestroy(item);
    placementInteractions.OnItemDestroy(item);
    whileDraggingInteractions.OnItemDestroy(item);
    onDragFinishInteractions.OnItemDestroy(item);
}

void InteractionsController::HandleNewInteraction(OverlapInteraction& zone, bool placementOnly) {
    ItemBase& other = zone.SelfItem();
    if (&other == selfItem || other.CurrentStateController()) return;
    FilterActions(other, selfItem->GetActions(), zone, placementOnly);
    FilterActions(*selfItem, zone.GetActions(), zone, placementOnly);
}

void InteractionsController::FilterActions(ItemBase& interactWithItem, const std::vector<Ref<ActionBase>>& actions,
                                           OverlapInteraction& zone, bool placementOnly) {
    for (ActionBase* action : actions) {
        if (!action) {
            LogError("Action is null " + selfItem->ItemID() + " " + zone.SelfItem().ItemID());
            continue;
        }
        const bool isPlacement = dynamic_cast<PlacementBase*>(action);
        if (dynamic_cast<ISelfInvokeAction*>(action) || (placementOnly && !isPlacement)) continue;

        auto interaction = std::make_shared<InteractionInfo>(action, &interactWithItem, selfItem, &zone);
        if (isPlacement && &interactWithItem == selfItem) {
            placementInteractions.Add(std::move(interaction));
        } else if (action->GetActivateTime() == ActivateTime::OnDragFinish) {
            onDragFinishInteractions.Add(std::move(interaction));
        } else {
            whileDraggingInteractions.Add(std::move(interaction));
            // The first check runs inside Start, and an action that it starts can bring further zones.
            if (whileDraggingCheck || std::exchange(startingCheck, true)) continue;
            whileDraggingCheck = Start(CheckWhileDragging());
            startingCheck = false;
        }
    }
}

Routine InteractionsController::CheckWhileDragging() {
    while (selfItem->IsDragging()) {
        const Vec2 position = Position();
        for (const Interaction& each : whileDraggingInteractions.GetEligible(position)) {
            if (!activeInteractions.HasEquivalent(*each)) TryToStartInteraction(each);
        }
        for (const Interaction& each : activeInteractions.Interactions()) {
            if (!each->Action || !whileDraggingInteractions.HasInteraction(each)) continue;
            if (!each->IsEligible(position) || !CanInteractWith(*each)) StopActiveInteraction(*each->Action);
        }
        co_await Seconds(INTERACTION_CHECK_DELAY);
    }
}

void InteractionsController::OnDragStart() {
    StopActiveInteractions();
    placementInteractions.Clear();
    whileDraggingInteractions.Clear();
    onDragFinishInteractions.Clear();
    std::erase(overlapInteractions, nullptr);
    for (const auto& zone : std::vector(overlapInteractions)) HandleNewInteraction(*zone, false);
}

void InteractionsController::OnDragFinish() {
    StopActiveInteractions();
    const Vec2 position = Position();
    const BoundsCollider& bounds = selfItem->GetBoundsCollider();
    for (const Interaction& each : onDragFinishInteractions.GetEligibleAndSorted(position, bounds)) {
        if (!activeInteractions.HasEquivalent(*each)) TryToStartInteraction(each);
    }
    PerformPlacement(true, position, bounds);
}

void InteractionsController::PerformPlacement(bool updatePlacements, Vec2 targetPos, const BoundsCollider& itemBounds) {
    if (IsItemBeingPlaced() || selfItem->IsBeingDestroyed()) return placementInteractions.Clear();
    if (updatePlacements) UpdatePlacements(targetPos);

    const std::vector<Interaction> candidates = placementInteractions.GetEligibleAndSorted(targetPos, itemBounds);
    placementInteractions.Clear();
    for (const Interaction& each : candidates) {
        if (TryToStartInteraction(each)) return;
    }
    placementSelf->PlaceToAvailablePosition(*selfItem, targetPos, ObstacleColliders);
    AddActiveInteraction({placementSelf, selfItem, selfItem});
}

void InteractionsController::UpdatePlacements(Vec2 targetPos) {
    placementInteractions.Clear();
    const Vec2 size = selfItem->GetBoundsCollider().GetSize(true);
    const Vec2 center = targetPos + Vec2(0, size.y / 2);
    for (Collider* hit : Physics::OverlapBox(center, size, LayerMask::Of({INTERACTION_LAYER}))) {
        if (auto* zone = hit->GetComponent<OverlapInteraction>()) HandleNewInteraction(*zone, true);
    }
    const auto obstacles = ObstacleColliderBase::FindTouching(targetPos, selfItem->GetGroundCollider().GetSize(true));
    ObstacleColliders.assign(obstacles.begin(), obstacles.end());
}

bool InteractionsController::IsItemBeingPlaced() const {
    return std::ranges::any_of(activeInteractions.Interactions(), [this](const Interaction& each) {
        const auto* placement = each->Action.As<PlacementBase>();
        return placement && each->InteractWithItem == selfItem && !placement->SelfItem().IsBeingDestroyed() &&
               placement->IsPlacementStillActive(*selfItem);
    });
}

bool InteractionsController::CanInteractWith(const InteractionInfo& interaction) {
    return interaction.InteractWithItem && interaction.Action->CanInteractWith(*interaction.InteractWithItem);
}

bool InteractionsController::TryToStartInteraction(const Interaction& interaction) {
    if (!CanInteractWith(*interaction)) return false;
    interaction->Action->StartAction(*interaction->InteractWithItem);
    activeInteractions.Add(interaction);
    return true;
}

void InteractionsController::AddActiveInteraction(InteractionInfo interaction) {
    activeInteractions.Add(std::make_shared<InteractionInfo>(std::move(interaction)));
}

void InteractionsController::AddActiveInteraction(ActionBase& action, ItemDraggable& item) {
    AddActiveInteraction({&action, &item, &item});
}

void InteractionsController::StopActiveInteractions() {
    Stop(whileDraggingCheck);
    activeInteractions.StopAndClear();
}

}  // namespace rozized
