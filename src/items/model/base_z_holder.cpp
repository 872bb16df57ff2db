#include "items/model/base_z_holder.h"

#include "foundation/helpers/collection_extensions.h"
#include "items/model/order_controller.h"

namespace rozized {

using namespace engine;

ENGINE_REGISTER(BaseZHolder);

void BaseZHolder::Describe(Type<BaseZHolder>& type) { type.ExecutionOrder(-500); }

int BaseZHolder::Join(float baseZ, OrderController& controller, std::optional<int> savedStep) {
    Group& group = currentItems[baseZ];
    std::erase_if(group,
                  [&](const auto& member) { return !member || member->CurrentContainer() || member == &controller; });
    if (!savedStep) {
        const int step = group.empty() ? 0 : group.back()->StepInBaseGroup() + 1;
        group.emplace_back(&controller);
        return step;
    }
    const auto before =
        std::ranges::find_if(group, [&](const auto& member) { return member->StepInBaseGroup() > *savedStep; });
    group.emplace(before, &controller);
    return *savedStep;
}

void BaseZHolder::RemoveItem(float baseZ, OrderController& controller) {
    Group& group = currentItems[baseZ];
    std::erase(group, &controller);
    if (group.empty()) currentItems.erase(baseZ);
}

bool BaseZHolder::HasItemWithBase(float baseZ, OrderController& controller) const {
    const auto found = currentItems.find(baseZ);
    return found != currentItems.end() && CollectionExtensions::Contains(found->second, &controller);
}

BaseZHolder::Group BaseZHolder::GetItemsWithSameBase(float baseZ) {
    const auto found = currentItems.find(baseZ);
    if (found == currentItems.end()) return {};
    std::erase_if(found->second, [](const auto& controller) { return !controller || controller->CurrentContainer(); });
    return found->second;
}

}  // namespace rozized
