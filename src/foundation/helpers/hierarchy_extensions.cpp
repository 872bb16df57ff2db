/*
 * Flattens an entity and its descendants into one list by recursion, with each child's whole
 * subtree before its next sibling.
 */
#include "foundation/helpers/hierarchy_extensions.h"

namespace rozized {

std::vector<engine::Entity*> HierarchyExtensions::GetAllChildren(engine::Entity& parent) {
    std::vector<engine::Entity*> all{&parent};
    for (engine::Entity* child : parent.Children()) std::ranges::copy(GetAllChildren(*child), std::back_inserter(all));
    return all;
}

}  // namespace rozized
