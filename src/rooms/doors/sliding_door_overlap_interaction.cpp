/*
 * Decides whether an item may be dropped in a zone behind sliding doors. The base class's own test
 * runs first, and only an item that passes it is measured against the door nearest to the zone
 * along x. The item must be clear enough of that door, and the zone must either leave room for the
 * item's whole width or be covered by less than fullyOpenThreshold.
 */
#include "rooms/doors/sliding_door_overlap_interaction.h"

#include "items/colliders/item_colliders.h"
#include "items/drag/item_draggable.h"
#include "rooms/doors/sliding_door_controller.h"

namespace rozized {

using namespace engine;

ENGINE_REGISTER(SlidingDoorOverlapInteraction);

void SlidingDoorOverlapInteraction::Describe(Type<SlidingDoorOverlapInteraction>& type) {
    type.Base<OverlapInteraction>();
    type.Field("slidingDoors", &SlidingDoorOverlapInteraction::slidingDoors).Required();
    type.Field("fullyOpenThreshold", &SlidingDoorOverlapInteraction::fullyOpenThreshold);
    type.Field("maxOverlapXSize", &SlidingDoorOverlapInteraction::maxOverlapXSize);
}

bool SlidingDoorOverlapInteraction::IsEligible(ItemDraggable& item, Vec2 itemTargetPos, ActionBase& action) {
    return OverlapInteraction::IsEligible(item, itemTargetPos, action) && IsDoorOpenEnough(item);
}

bool SlidingDoorOverlapInteraction::IsDoorOpenEnough(const ItemDraggable& item) const {
    // With no doors min_element returns end(), and a nearest door without a collider gives the
    // same null leaf; both are logged and let the item through.
    const auto door = std::ranges::min_element(
        slidingDoors, {}, [this](const auto& each) { return std::abs(each->Position().x - Position().x); });
    const BoundsCollider* leaf = door == slidingDoors.end() ? nullptr : (*door)->GetBoundsCollider();
    if (!leaf) {
        LogError("Something went wrong, wasn't able to get any sliding door!", this);
        return true;
    }
    const BoundsCollider& bounds = item.GetBoundsCollider();
    if (bounds.GetHorizontalNotOverlapped(*leaf, leaf->Position()) < maxOverlapXSize) return false;

    // An opening exactly as wide as the item is enough.
    const float opening = GetOverlapCollider().GetHorizontalNotOverlapped(*leaf, leaf->Position());
    return opening >= bounds.GetWidth(false) ||
           1 - GetOverlapCollider().GetNormalizedHorizontalOverlap(opening) < fullyOpenThreshold;
}

}  // namespace rozized
