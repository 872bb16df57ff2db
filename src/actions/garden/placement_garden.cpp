/*
 * Narrows a specific spot to items that carry a seed action, on top of the spot's own conditions.
 */
#include "actions/garden/placement_garden.h"

#include "actions/garden/planting_actions.h"

namespace rozized {

ENGINE_REGISTER(PlacementGarden);

bool PlacementGarden::CanInteractWith(ItemBase& item) {
    return item.HasActionOfType<ActionGardenSeed>() && PlacementSpecificSpot::CanInteractWith(item);
}

}  // namespace rozized
