/*
 * Carries items along a belt with one routine that runs only while there is something to move.
 * Placing an item, removing one or starting the scene wakes it through StartBelt. Each frame it
 * works out a common overlap, finds for each item the nearest one ahead, and steps the item
 * towards the resting place behind that neighbour or at the belt's end. It stops when the belt is
 * empty or a whole frame found everything at rest. Travel is towards lower x, so `conveyerSpeed`
 * has to be negative, and "ahead" means to the left.
 */
#include "rooms/checkout/conveyer_placement_controller.h"

#include "analytics/events/zent_beacon_wrapper.h"
#include "foundation/sound/sound_manager.h"
#include "items/colliders/item_colliders.h"
#include "items/drag/item_draggable.h"
#include "items/model/items_container.h"
#include "items/placement/area_placements.h"
#include "items/placement/custom_shape.h"

namespace rozized {

ENGINE_REGISTER(ConveyerPlacementController);

namespace {

const BoundsCollider* BoundsOf(const ItemBase& item) {
    return item.GetEntity().GetComponentInChildren<BoundsCollider>(engine::Inactive::Include);
}

float HalfWidth(const ItemBase& item) {
    const BoundsCollider* bounds = BoundsOf(item);
    // An item without bounds counts as a point, with its centre as both edges.
    return bounds ? bounds->GetHalfWidth(false) : 0;
}

/// The left and right edges of the item's unscaled box in the world.
engine::Vec2 Edges(const ItemBase& item) {
    const BoundsCollider* bounds = BoundsOf(item);
    const float centre = bounds ? bounds->GetCenterPos().x : item.Position().x;
    const float half = HalfWidth(item);
    return {centre - half, centre + half};
}

}  // namespace

void ConveyerPlacementController::Describe(engine::Type<ConveyerPlacementController>& type) {
    type.Field("selfItem", &ConveyerPlacementController::selfItem).Wire(engine::Wiring::Parents).Required();
    type.Field("container", &ConveyerPlacementController::container).Wire(engine::Wiring::Children).Required();
    type.Field("placement", &ConveyerPlacementController::placement).Wire(engine::Wiring::Children).Required();
    type.Field("ignoreYDiffAt", &ConveyerPlacementController::ignoreYDiffAt);
    type.Field("conveyerSpeed", &ConveyerPlacementController::conveyerSpeed);
    type.Field("overlapAmount", &ConveyerPlacementController::overlapAmount);
    type.Field("trackPlacedItemEvent", &ConveyerPlacementController::trackPlacedItemEvent);
    type.Field("audioClip", &ConveyerPlacementController::audioClip);
    type.Method("ItemsCount", &ConveyerPlacementController::ItemsCount);
    type.Method("IsRunning", &ConveyerPlacementController::IsRunning);
}

int ConveyerPlacementController::ItemsCount() const { return container->GetItemsCount(); }

void ConveyerPlacementController::AddItem(ItemBase& item) { container->AddItem(item, false); }

void ConveyerPlacementController::RemoveItem(ItemBase& item) { container->RemoveItem(item); }

void ConveyerPlacementController::OnCreate() {
    container->OnItemPlaced.Add(this, &ConveyerPlacementController::OnItemPlaced);
    container->OnItemRemoved.Add(this, &ConveyerPlacementController::OnItemRemoved);
    const CustomShape& shape = placement->PlacementShape();
    // The belt's left end, measured from `selfItem` so that it can be compared with local
    // positions. A shape centred at 5 and 8 wide, with `selfItem` at 2, gives 5 - 4 - 2 = -1.
    placementCornerXPos = shape.GetCenterPosition().x - shape.GetMaxWidth() / 2 - selfItem->Position().x;
}

void ConveyerPlacementController::OnStart() {
    hasSceneStarted = true;
    if (container->HasItemsInside()) StartBelt();
}

void ConveyerPlacementController::OnDisable() { StopSound(); }

void ConveyerPlacementController::OnItemPlaced(ItemBase&) {
    // Items put in before the scene starts are neither tracked nor set moving one by one; OnStart
    // wakes the belt once for all of them.
    if (!hasSceneStarted) return;
    if (trackPlacedItemEvent)
        ZentBeaconWrapper::SendOnceEvent({SubCategories::INTERACTIONS, Stats::PLACED_ITEMS_ON_CHECKOUT_COUNTER});
    StartBelt();
}

void ConveyerPlacementController::OnItemRemoved(ItemBase&) {
    --stationaryObjects;
    // Those left behind may have a gap to close, so a belt that has come to rest starts again.
    if (container->HasItemsInside()) StartBelt();
}

void ConveyerPlacementController::StartBelt() {
    if (!beltRoutine && IsActiveAndEnabled()) beltRoutine = Start(MoveBelt());
}

void ConveyerPlacementController::StopSound() {
    // The id is emptied in the same step, so a second call does nothing and StartSound can play
    // again.
    if (!audioSourceId.empty()) SoundManager::StopSound(std::exchange(audioSourceId, ""), 0.5f);
}

float ConveyerPlacementController::Overlap(const std::vector<ItemBase*>& items) const {
    // With fewer than two items there are no gaps to divide by.
    if (items.size() < 2) return overlapAmount;
    float widths = 0;
    for (const ItemBase* item : items) widths += 2 * HalfWidth(*item);
    const float gaps = static_cast<float>(items.size() - 1);
    // Three items 2 wide on a belt of 5 are 1 too long; shared over two gaps that is 0.5 each, and
    // the queue measures 6 - 1 = 5. On a belt of 10 the result is negative and `overlapAmount`
    // holds.
    return std::max(overlapAmount, (widths - placement->PlacementShape().GetMaxWidth()) / gaps);
}

ItemBase* ConveyerPlacementController::FindClosestItem(const ItemBase& item, const std::vector<ItemBase*>& items,
                                                       float overlap) const {
    const float left = Edges(item).x;
    ItemBase* closest = nullptr;
    float closestGap = 0;
    for (ItemBase* other : items) {
        // Items too far apart in y lie in separate rows and don't queue behind each other.
        if (other == &item || std::abs(other->Position().y - item.Position().y) > ignoreYDiffAt) continue;
        const float otherRight = Edges(*other).y;
        // A neighbour may reach past this item's left edge by up to the overlap and still count as
        // ahead. With an overlap of 0.2 and a left edge at 3, a right edge at 3.1 passes with a
        // gap of -0.1, and beats one at 2 with a gap of 1.
        if (otherRight - overlap > left) continue;
        const float gap = left - otherRight;
        if (!closest || gap < closestGap) closest = other, closestGap = gap;
    }
    return closest;
}

float ConveyerPlacementController::TargetX(const ItemBase& item, const ItemBase* closest, float overlap) const {
    const float half = HalfWidth(item);
    if (!closest) return placementCornerXPos + half;
    const float p = closest->GetEntity().LocalPosition().x + HalfWidth(*closest) - overlap;
    const float x = item.GetEntity().LocalPosition().x;
    // Close enough counts as arrived: returning the item's own x makes MoveBelt treat it as at
    // rest, so tiny differences don't keep the belt running.
    if (std::abs(x - half - p) <= DISTANCE_MARGIN_ERROR) return x;
    return p + half;
}

void ConveyerPlacementController::StartSound() {
    // Called for each moving item in each frame; the stored id keeps it to one looping sound.
    if (audioSourceId.empty() && audioClip != AudioClipName::None)
        audioSourceId = SoundManager::PlaySoundSpatial(audioClip, GetEntity()).SetLoop().Id();
}

engine::Routine ConveyerPlacementController::MoveBelt() {
    // The belt sounds once something on it moves: items that a visit finds at rest stay quiet.
    stationaryObjects = 0;
    while (true) {
        if (!container->HasItemsInside() || stationaryObjects >= container->GetItemsCount()) break;
        stationaryObjects = 0;
        // A copy, so that a handler of the event below can take items off the belt without
        // disturbing the loop.
        const std::vector<ItemBase*> items = container->GetItemsCopy();
        const float step = conveyerSpeed * engine::Time::Delta();
        const float overlap = Overlap(items);
        for (ItemBase* item : items) {
            const ItemBase* closest = FindClosestItem(*item, items, overlap);
            const float target = TargetX(*item, closest, overlap);
            engine::Entity& entity = item->GetEntity();
            engine::Vec3 local = entity.LocalPosition();
            // `step` is negative, so this asks whether the next step would reach or pass the
            // target. At speed -2 and a 0.02 s frame the step is -0.04: with a target of 1, an
            // item at 3 moves to 2.96, while one at 1.03 stays where it is and counts as at rest.
            // An item already left of its target is never pushed back.
            if (target >= local.x + step) {
                ++stationaryObjects;
                if (!closest) OnTargetReachedPlacementSide.Raise(*item);
                continue;
            }
            StartSound();
            local.x = std::clamp(local.x + step, target, local.x);
            entity.SetLocalPosition(local);
            // Keeps the position that a drag treats as the last valid one in step with the belt.
            if (auto* draggable = dynamic_cast<ItemDraggable*>(item)) draggable->UpdateLastValidPosition();
        }
        co_await engine::NextFrame();
    }
    // StartBelt starts nothing while this handle is set, so it must be cleared for the belt to run
    // again.
    beltRoutine = {};
    StopSound();
}

}  // namespace rozized
