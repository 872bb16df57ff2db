/*
 * Narrows a hook to items of listed templates, and reports at validation each listed id that names
 * no item template.
 */
#include "items/placement/station_placements.h"

#include "foundation/helpers/collection_extensions.h"
#include "items/model/item_base.h"
#include "items/placement/action_get_hooked.h"

namespace rozized {

using namespace engine;

ENGINE_REGISTER(PlacementScienceWeight);

void PlacementScienceWeight::Describe(Type<PlacementScienceWeight>& type) {
    type.Base<PlacementHook>();
    type.Field("allowedItemsId", &PlacementScienceWeight::allowedItemsId).Required();
}

void PlacementScienceWeight::OnValidate(Problems& problems) {
    PlacementHook::OnValidate(problems);
    for (const std::string& id : allowedItemsId) {
        if (!Template<ItemBase>(id)) problems.Report(fmt::format("No item template is named {}", id));
    }
}

// The base class version is not called, so the block is tested here as well. The scale must carry
// nothing and be inside a container itself; while it is in none, it refuses even a listed weight.
bool PlacementScienceWeight::CanInteractWith(ItemBase& item) {
    return !BlockInteraction() && !SelfItem().HasItemsInsideContainer() && item.HasActionOfType<ActionGetHooked>() &&
           SelfItem().IsInsideContainer() && CollectionExtensions::Contains(allowedItemsId, item.GetOriginalItemID());
}

}  // namespace rozized
