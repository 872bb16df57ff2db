/*
 * Lets items land at one point, which is the placement's own entity unless placeSpot names
 * another. Replaces holds the rule for one-item spots and serves both the acceptance test and
 * StartAction, so the two agree on when an occupant has to go. The occupant is sent away before
 * the base class handles the newcomer. The variant with a direction then turns avatars, and the
 * stackable one takes an item only while its container is empty.
 */
#include "items/placement/spot_placements.h"

#include "items/avatars/avatar_body.h"
#include "items/drag/item_draggable.h"
#include "items/model/items_container.h"

namespace rozized {

using namespace engine;

ENGINE_REGISTER(PlacementSpecificSpot);
ENGINE_REGISTER(PlacementSpecificSpotWithDirection);
ENGINE_REGISTER(PlacementStackable);

void PlacementSpecificSpot::Describe(Type<PlacementSpecificSpot>& type) {
    type.Base<PlacementBase>();
    type.Field("placeSpot", &PlacementSpecificSpot::placeSpot);
    type.Field("allowOnlyOne", &PlacementSpecificSpot::allowOnlyOne);
    type.Field("replaceExistingItem", &PlacementSpecificSpot::replaceExistingItem);
    type.Field("avatarsReplaceItems", &PlacementSpecificSpot::avatarsReplaceItems);
}

void PlacementSpecificSpot::OnWire() {
    PlacementBase::OnWire();
    // GetPlacePos reads placeSpot without a test, so a spot left out of the data has to be filled
    // in here.
    if (!placeSpot) placeSpot = &GetEntity();
}

bool PlacementSpecificSpot::Replaces(const ItemBase& item) const {
    // The test for an empty container also guards the call of front() below.
    if (!allowOnlyOne || !objectContainer->HasItemsInside()) return false;
    if (replaceExistingItem) return true;
    // Only what can be moved makes way, and never another avatar.
    const ItemDraggable* occupant = objectContainer->GetItems().front().As<ItemDraggable>();
    // An avatar arriving at a seat with a draggable book on it gives true; with another avatar
    // there, or something that cannot be dragged, it gives false.
    return avatarsReplaceItems && item.IsAvatar() && occupant && !occupant->IsAvatar();
}

bool PlacementSpecificSpot::CanInteractWith(ItemBase& item) {
    if (!PlacementBase::CanInteractWith(item)) return false;
    return !allowOnlyOne || !objectContainer->HasItemsInside() || Replaces(item);
}

void PlacementSpecificSpot::StartAction(ItemBase& item) {
    if (Replaces(item)) {
        // The occupant must land neither on this spot again nor on the newcomer.
        const ItemBase::DisableState before = item.GetDisableState();
        // Both earlier states are kept and put back afterwards, so a spot that was already blocked
        // stays blocked.
        const bool wasBlocked = BlockInteraction();
        item.SetDisableState(ItemDisableType::DisableInteractions);
        SetBlockInteraction(true);
        if (auto* occupant = objectContainer->GetItems().front().As<ItemDraggable>()) {
            // It falls off the front of the furniture, and not on the floor behind it, where the furniture and the
            // newcomer would hide it.
            const Vec2 from = occupant->Position();
            // Only y is limited: from a height of 5 on furniture at 2 the target is 2, while an
            // occupant already at 1 keeps 1.
            occupant->FindPlacementAtTargetPos(from, {from.x, std::min(from.y, SelfItem().Position().y)});
        }
        SetBlockInteraction(wasBlocked);
        item.RestoreDisableState(before);
    }
    PlacementBase::StartAction(item);
}

void PlacementSpecificSpotWithDirection::Describe(Type<PlacementSpecificSpotWithDirection>& type) {
    type.Base<PlacementSpecificSpot>();
    type.Field("isFlipped", &PlacementSpecificSpotWithDirection::isFlipped);
}

void PlacementSpecificSpotWithDirection::StartAction(ItemBase& item) {
    PlacementSpecificSpot::StartAction(item);
    if (!item.IsAvatar()) return;
    // An avatar without a facing component keeps its direction. With isFlipped false the default
    // orientation is set, with true the opposite one.
    if (auto* flip = item.GetEntity().GetComponentInChildren<IFacing>()) {
        flip->SetToDefaultOrientation(!isFlipped);
    }
}

void PlacementStackable::Describe(Type<PlacementStackable>& type) {
    type.Base<PlacementBase>();
    type.Field("placeSpot", &PlacementStackable::placeSpot);
}

void PlacementStackable::OnWire() {
    PlacementBase::OnWire();
    if (!placeSpot) placeSpot = &GetEntity();
}

bool PlacementStackable::CanInteractWith(ItemBase& item) {
    // An occupied top refuses the item; nothing is pushed off here, unlike on a one-item spot.
    return PlacementBase::CanInteractWith(item) && !objectContainer->HasItemsInside();
}

}  // namespace rozized
