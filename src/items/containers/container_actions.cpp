/*
 * Keeps a table of the items in a container that have a matching action, and starts or stops those
 * actions as a whole or as items come and go. Placing and removing update the table even while the
 * container is switched off, so switching it on needs no new search.
 */
#include "items/containers/container_actions.h"

#include "items/model/item_base.h"
#include "items/model/items_container.h"

namespace rozized {

void ContainerActionBase::Describe(engine::Type<ContainerActionBase>& type) {
    type.Field("container", &ContainerActionBase::container).Required().Wire(engine::Wiring::Nearby);
}

void ContainerActionBase::OnStart() {
    container->OnItemRemovedFromRootsChain.Add(this, &ContainerActionBase::OnItemRemoved);
    container->OnItemPlacedToRootsChain.Add(this, &ContainerActionBase::OnItemPlaced);
    // Items that were in the container before the listeners were added are taken in here.
    for (ItemBase* item : container->GetItemsCopy()) OnItemPlaced(*item);
}

void ContainerActionBase::OnItemPlaced(ItemBase& placed) {
    for (ItemBase* item : placed.GetAllConnectedItemsHashSet()) {
        ActionBase* action = GetActionForItem(*item);
        if (!action) continue;
        if (isActive) StartActionForItem(*action, *item);
        itemActionDict[item] = action;
    }
}

void ContainerActionBase::OnItemRemoved(ItemBase& removed) {
    for (ItemBase* item : removed.GetAllConnectedItemsHashSet()) {
        const engine::Ref<ActionBase>* action = itemActionDict.Find(item);
        if (!action) continue;
        StopActionForItem(**action, *item);
        itemActionDict.Remove(item);
    }
}

void ContainerActionBase::EnableContainer() {
    isActive = true;
    // The loop runs over a copy, because starting an action may place or remove items and so
    // change the table.
    for (const auto& [item, action] : engine::OrderedMap(itemActionDict)) {
        if (item) StartActionForItem(*action, *item);
    }
}

void ContainerActionBase::DisableContainer() {
    isActive = false;
    // Entries stay in the table, so that EnableContainer can start them again.
    for (const auto& [item, action] : engine::OrderedMap(itemActionDict)) {
        if (item) StopActionForItem(*action, *item);
    }
}

void ContainerActionBase::StartActionForItem(ActionBase& action, ItemBase& item) {
    item.StartInteractionFromOutside(action);
}

void ContainerActionBase::StopActionForItem(ActionBase& action, ItemBase& item) { item.StopActiveInteraction(action); }

}  // namespace rozized
