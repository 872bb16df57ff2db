/*
 * Groups items by their exact base height, so that the items sharing a height can be asked for
 * together. Adding and removing touch one group, while reading a group also weeds out entries that
 * no longer belong there.
 */
#include "items/containers/base_z_holder.h"

#include "foundation/helpers/collection_extensions.h"
#include "items/containers/order_controller.h"

namespace rozized {

using namespace engine;

ENGINE_REGISTER(BaseZHolder);

void BaseZHolder::Describe(Type<BaseZHolder>& type) { type.ExecutionOrder(-500); }

void BaseZHolder::AddItem(float baseZ, OrderController& controller) {
    CollectionExtensions::AddDistinct(currentItems[baseZ], std::array{&controller});
}

void BaseZHolder::RemoveItem(float baseZ, OrderController& controller) {
    Group& group = currentItems[baseZ];
    std::erase(group, &controller);
    // The lookup above creates a group for an unknown height, so an empty one is dropped again
    // here.
    if (group.empty()) currentItems.erase(baseZ);
}

bool BaseZHolder::HasItemWithBase(float baseZ, OrderController& controller) const {
    const auto found = currentItems.find(baseZ);
    return found != currentItems.end() && CollectionExtensions::Contains(found->second, &controller);
}

BaseZHolder::Group BaseZHolder::GetItemsWithSameBase(float baseZ) {
    const auto found = currentItems.find(baseZ);
    if (found == currentItems.end()) return {};
    // Pruning changes the stored group; the caller gets a copy.
    std::erase_if(found->second, [](const auto& controller) { return !controller || controller->CurrentContainer(); });
    return found->second;
}

}  // namespace rozized
