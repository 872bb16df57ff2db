/*
 * Keeps a row of free items for each base height, ordered from back to front by their step. Join
 * gives an arriving item its step and its place in the row, and Leave takes it out and returns its
 * neighbours. Both clear stale entries as they pass over a row.
 */
#include "items/model/base_z_holder.h"

#include "items/model/order_controller.h"

namespace rozized {

using namespace engine;

ENGINE_REGISTER(BaseZHolder);

void BaseZHolder::Describe(Type<BaseZHolder>& type) { type.ExecutionOrder(-500); }

int BaseZHolder::Join(float baseZ, OrderController& controller, std::optional<int> savedStep) {
    Group& group = currentItems[baseZ];
    // The item's own old entry goes too, so joining again moves it. The last step is read only
    // after this, so stale items do not push a newcomer forward.
    std::erase_if(group,
                  [&](const auto& member) { return !member || member->CurrentContainer() || member == &controller; });
    if (!savedStep) {
        const int step = group.empty() ? 0 : group.back()->StepInBaseGroup() + 1;
        group.emplace_back(&controller);
        return step;
    }
    // With steps 0, 2 and 5 in the row, a saved 2 goes in just before the 5. That keeps the order
    // on which reading the last step from back() relies.
    const auto before =
        std::ranges::find_if(group, [&](const auto& member) { return member->StepInBaseGroup() > *savedStep; });
    group.emplace(before, &controller);
    return *savedStep;
}

BaseZHolder::Group BaseZHolder::Leave(float baseZ, OrderController& controller) {
    const auto found = currentItems.find(baseZ);
    if (found == currentItems.end()) return {};
    Group& group = found->second;
    // Joining takes out any earlier entry of an item, so it stands here once at most.
    const auto entry = std::find(group.begin(), group.end(), &controller);
    if (entry == group.end()) return {};
    group.erase(entry);
    if (group.empty()) {
        currentItems.erase(found);
        return {};
    }
    std::erase_if(group, [](const auto& member) { return !member || member->CurrentContainer(); });
    return group;
}

}  // namespace rozized
