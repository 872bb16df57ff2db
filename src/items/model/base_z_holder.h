#pragma once

#include <map>

#include "platform/scene/singleton_behaviour.h"

namespace rozized {

class OrderController;

/// Knows which free items stand at the same height, so that each gets a depth of its own.
class BaseZHolder : public engine::SingletonBehaviour<BaseZHolder> {
public:
    using Group = std::vector<engine::Ref<OrderController>>;

    static void Describe(engine::Type<BaseZHolder>& type);

    /// Puts the item among those of its height and says at how many steps in front of the base it stands: in front
    /// of them all, or with `savedStep` behind the first that stands further forward than that, of those already
    /// there.
    int Join(float baseZ, OrderController& controller, std::optional<int> savedStep);
    /// Takes the item out from among those of its height, and gives the rest from the back to the front, without those
    /// that have been destroyed or put into a container since; nothing when it was not among them. One look-up and one
    /// pass over the row, however many items stand in it.
    Group Leave(float baseZ, OrderController& controller);

private:
    std::map<float, Group> currentItems;
};

}  // namespace rozized
