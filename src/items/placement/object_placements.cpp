/*
 * Adds a target entity to the base placement, and a stricter admission test for kinds that hold a
 * single item.
 */
#include "items/placement/object_placements.h"

#include "items/model/items_container.h"

namespace rozized {

using namespace engine;

void PlacementAtPoint::Describe(Type<PlacementAtPoint>& type) {
    type.Base<PlacementBase>();
    type.Field("placePos", &PlacementAtPoint::placePos);
}

bool PlacementAtPoint::HasRoomFor(ItemBase& item) {
    // The base rule is named outright, so an override of CanInteractWith can call this without
    // calling itself.
    return !objectContainer->HasItemsInside() && PlacementBase::CanInteractWith(item);
}

}  // namespace rozized
