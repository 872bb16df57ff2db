/*
 * Sets the rules for the robot's two spots: the area where an item waits to be packed and the rack
 * that holds the paper roll. In both, StartAction first clears away what must not come along, with
 * the spot blocked meanwhile, and then leaves the placing to the base class. The rack also answers
 * which sheet and which paper design the robot uses.
 */
#include "stations/packing/packing_placements.h"

#include "actions/markers/marker_actions.h"
#include "foundation/helpers/collection_extensions.h"
#include "items/colliders/item_colliders.h"
#include "items/drag/item_draggable.h"
#include "items/interactions/interactions_controller.h"
#include "items/model/items_container.h"
#include "items/placement/placement_specific_item.h"
#include "platform/render/sprite_renderer.h"
#include "stations/packing/packing_paper_actions.h"
#include "stations/packing/packing_paper_data_so.h"

namespace rozized {

using namespace engine;

ENGINE_REGISTER(PlacementPackingArea);
ENGINE_REGISTER(PlacementPackingPaperRack);

namespace {

// Null both for an empty rack and for a first item that provides no paper.
ActionPackingPaperProvide* FirstPaper(const ItemsContainer& rack) {
    const ItemBase* roll = CollectionExtensions::GetFirstItem(rack.GetItemsCopy());
    return roll ? roll->GetActionOfType<ActionPackingPaperProvide>() : nullptr;
}

}  // namespace

bool PlacementPackingArea::CanInteractWith(ItemBase& item) {
    // Takes one item at a time; a second is turned down until the first has left.
    return !objectContainer->HasItemsInside() && PlacementSpecificSpot::CanInteractWith(item);
}

void PlacementPackingArea::StartAction(ItemBase& item) {
    // An item that blocks packing will be thrown back, so it keeps what is stacked on it.
    if (!item.HasActionOfType<ActionBlockPacking>()) {
        std::vector<Ref<ItemsContainer>> piles = item.GetContainers();
        // Containers of PlacementSpecificItem slots are taken off the list, so their contents stay
        // and get packed too. Of three containers with one such slot, two are emptied.
        for (const auto* slots : item.GetActionsOfType<PlacementSpecificItem>()) std::erase(piles, slots->Container());
        // Blocked so that the dropped items do not settle on this very spot; it must be open again
        // before the base class places the item.
        SetBlockInteraction(true);
        item.DropStackedItemsForContainers(piles);
        SetBlockInteraction(false);
    }
    PlacementSpecificSpot::StartAction(item);
}

void PlacementPackingPaperRack::Describe(Type<PlacementPackingPaperRack>& type) {
    type.Base<PlacementSpecificSpot>();
    type.Field("frontVisual", &PlacementPackingPaperRack::frontVisual).Required();
    type.Field("defaultPaperData", &PlacementPackingPaperRack::defaultPaperData);
    type.Field("putAside", &PlacementPackingPaperRack::putAside);
}

void PlacementPackingPaperRack::OnCreate() {
    PlacementSpecificSpot::OnCreate();
    objectContainer->OnItemPlaced.Add(WhileEnabled(this), &PlacementPackingPaperRack::OnPaperPlaced);
    objectContainer->OnItemRemoved.Add(WhileEnabled(this), &PlacementPackingPaperRack::UpdateVisuals);
}

void PlacementPackingPaperRack::OnStart() {
    PlacementSpecificSpot::OnStart();
    UpdateVisuals();
    // A roll that lies here from the start gets the same treatment as one placed later.
    if (ItemBase* roll = CollectionExtensions::GetFirstItem(objectContainer->GetItemsCopy())) {
        roll->SetDisableState(ItemDisableType::DisableBoth);
    }
}

void PlacementPackingPaperRack::OnPaperPlaced(ItemBase& roll) {
    UpdateVisuals();
    // A roll on the rack cannot be picked up; it leaves when another takes its place in
    // StartAction.
    roll.SetDisableState(ItemDisableType::DisableBoth);
}

void PlacementPackingPaperRack::UpdateVisuals() { frontVisual->SetEnabled(objectContainer->HasItemsInside()); }

bool PlacementPackingPaperRack::CanInteractWith(ItemBase& item) {
    // While a roll is still on its way into place, no other is accepted, so an exchange does not
    // interrupt it.
    const auto isMoving = [](ItemBase* roll) {
        const auto* draggable = dynamic_cast<ItemDraggable*>(roll);
        return draggable && draggable->GetInteractionsController().IsItemBeingPlaced();
    };
    return item.HasActionOfType<ActionPackingPaperProvide>() &&
           std::ranges::none_of(objectContainer->GetItemsCopy(), isMoving) &&
           PlacementSpecificSpot::CanInteractWith(item);
}

void PlacementPackingPaperRack::StartAction(ItemBase& item) {
    SetBlockInteraction(true);
    const std::vector<ItemBase*> rolls = objectContainer->GetItemsCopy();
    // Walks a copy from the last roll to the first, since moving rolls away changes the container
    // itself.
    for (ItemBase* old : rolls | std::views::reverse) {
        // The arriving roll may be listed here already and must not be sent away.
        if (old == &item) continue;
        // Off the rack it can be picked up and put back again.
        old->SetDisableState(ItemDisableType::None);
        auto* loose = dynamic_cast<ItemDraggable*>(old);
        // Without a putAside point, or for a roll that is no ItemDraggable, the roll finds its own
        // new place.
        if (loose && putAside) {
            loose->FindPlacementAtTargetPos(loose->Position(), Vec2(putAside->Position()));
        } else {
            old->FindNewPlacement();
        }
    }
    item.DropStackedItems();
    SetBlockInteraction(false);
    PlacementSpecificSpot::StartAction(item);
}

Entity* PlacementPackingPaperRack::GetPackingPaperGO() const {
    ActionPackingPaperProvide* paper = FirstPaper(*objectContainer);
    // Each call makes a new sheet, which the caller has to destroy.
    return paper ? &paper->GetPackingPaperObject() : nullptr;
}

PackingPaperDataSO* PlacementPackingPaperRack::GetPackingPaperData() const {
    const ActionPackingPaperProvide* paper = FirstPaper(*objectContainer);
    // An empty rack still gives a design, the default one, though GetPackingPaperGO gives no sheet
    // then. The result is null if no default is set.
    return paper ? paper->PackingPaperData() : defaultPaperData.Get();
}

}  // namespace rozized
