/*
 * Decides whether an item is kept out of a kind of placement, reading one list either as a
 * blacklist or as a whitelist.
 */
#include "items/model/action_block_placements.h"

#include "foundation/helpers/collection_extensions.h"

namespace rozized {

using namespace engine;

ENGINE_REGISTER(ActionBlockPlacements);

void ActionBlockPlacements::Describe(Type<ActionBlockPlacements>& type) {
    type.Base<PassiveAction>();
    type.Field("actAsBlackList", &ActionBlockPlacements::actAsBlackList);
    type.Field("placements", &ActionBlockPlacements::placements);
    type.Shorthand("placements");
}

bool ActionBlockPlacements::IsPlacementBlocked(BlockedPlacements kind) const {
    // With the list {Stack}, a blacklist blocks Stack alone, while a whitelist blocks all but
    // Stack.
    return CollectionExtensions::Contains(placements, kind) == actAsBlackList;
}

bool ActionBlockPlacements::KeepsOutOf(BlockedPlacements kind) const {
    // All counts only for a blacklist: a whitelist that does not name All would otherwise block
    // even the kinds it lists.
    return IsPlacementBlocked(kind) || (actAsBlackList && IsPlacementBlocked(BlockedPlacements::All));
}

}  // namespace rozized
