/*
 * Gives each accepted item the free slot nearest to it and keeps that slot for it until it leaves
 * the container. StartAction reserves before it hands over to the base class, and GetPlacePos then
 * reads the reservation, so the order of the two matters. Items that enter the container in
 * another way are caught through its placement event, or at the start if they are already inside.
 * If no slot is free for them, a second try at the end of the frame seats them or has them look
 * for another place.
 */
#include "items/placement/placement_specific_item.h"

#include "foundation/helpers/collection_extensions.h"
#include "items/drag/item_draggable.h"
#include "items/model/items_container.h"

namespace rozized {

using namespace engine;

ENGINE_REGISTER(PlacementSpecificItem);

void PlacementSpecificItem::PlacePosition::Describe(Type<PlacePosition>& type) {
    type.Field("PlacePos", &PlacePosition::PlacePos).Required();
    type.Shorthand("PlacePos");
}

void PlacementSpecificItem::Describe(Type<PlacementSpecificItem>& type) {
    type.Base<PlacementBase>();
    type.Field("allowedItemID", &PlacementSpecificItem::allowedItemID).Required();
    type.Field("additionalAllowedItemsIDs", &PlacementSpecificItem::additionalAllowedItemsIDs);
    type.Field("placePositions", &PlacementSpecificItem::placePositions).Required();
}

void PlacementSpecificItem::OnStart() {
    objectContainer->OnItemPlacementStart.Add(this, [this](ItemBase& item, bool) { OnItemAdded(item); });
    objectContainer->OnItemRemoved.Add(this, &PlacementSpecificItem::OnItemRemoved);
    // Items already inside need slots too, and the event above tells only of later ones.
    for (ItemBase* item : objectContainer->GetItemsCopy()) OnItemAdded(*item);
}

bool PlacementSpecificItem::CanInteractWith(ItemBase& item) {
    if (!PlacementBase::CanInteractWith(item) || !HasAnyEmptyPos()) return false;
    const std::string id = item.GetOriginalItemID();
    return id == allowedItemID || CollectionExtensions::Contains(additionalAllowedItemsIDs, id);
}

void PlacementSpecificItem::StartAction(ItemBase& item) {
    TryReserve(item);
    PlacementBase::StartAction(item);
}

Vec2 PlacementSpecificItem::GetPlacePos(ItemDraggable& item) {
    const PlacePosition* slot = FindSlotOf(item);
    // An item without a slot gets a default vector, not a position on the rack, so the answer
    // means something only after a reservation.
    return slot ? Vec2(slot->PlacePos->Position()) : Vec2();
}

bool PlacementSpecificItem::IsFree(const PlacePosition& slot) const {
    // A save takes a gliding item out of the container without a word.
    return !slot.Item || !objectContainer->Contains(*slot.Item);
}

bool PlacementSpecificItem::HasAnyEmptyPos() const {
    return std::ranges::any_of(placePositions, [this](const PlacePosition& slot) { return IsFree(slot); });
}

PlacementSpecificItem::PlacePosition* PlacementSpecificItem::FindSlotOf(const ItemBase& item) {
    return CollectionExtensions::TryGetElement(placePositions,
                                               [&](const PlacePosition& slot) { return slot.Item == &item; });
}

bool PlacementSpecificItem::TryReserve(ItemBase& item) {
    // An item holds one slot at most. Its earlier one is given up first and competes again, so an
    // item that had a slot is sure to find at least that one free.
    if (PlacePosition* earlier = FindSlotOf(item)) earlier->Item = nullptr;
    const auto distance = [&](const PlacePosition& slot) {
        return glm::distance(Vec2(slot.PlacePos->Position()), Vec2(item.Position()));
    };
    PlacePosition* nearest = nullptr;
    for (PlacePosition& slot : placePositions) {
        // The strict comparison keeps the earlier of two equally near slots: with distances 3, 1
        // and 1 the second slot wins.
        if (IsFree(slot) && (!nearest || distance(slot) < distance(*nearest))) nearest = &slot;
    }
    if (!nearest) return false;
    // The item is out of play from its reservation on; OnItemRemoved enables it again.
    item.SetDisableState(ItemDisableType::DisableInteractions);
    nearest->Item = &item;
    return true;
}

void PlacementSpecificItem::OnItemAdded(ItemBase& item) {
    if (!FindSlotOf(item) && !TryReserve(item)) Start(SeatOrSendAway(&item));
}

Routine PlacementSpecificItem::SeatOrSendAway(Ref<ItemBase> item) {
    // Whoever is adding the item has yet to position it, or to remove the one that it replaces.
    co_await EndOfFrame();
    auto* draggable = item.As<ItemDraggable>();
    // The container is asked again because the item may have left during the wait. An item that
    // cannot be dragged stays where it is, without a slot.
    if (draggable && objectContainer->Contains(*item) && !TryReserve(*item)) draggable->FindNewPlacement();
}

void PlacementSpecificItem::OnItemRemoved(ItemBase& item) {
    PlacePosition* slot = FindSlotOf(item);
    // An item that held no slot was not disabled by this rack, so its state is left alone.
    if (!slot) return;
    slot->Item = nullptr;
    item.EnableItem();
}

}  // namespace rozized
