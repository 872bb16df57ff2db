#pragma once

#include "platform/scene/singleton_behaviour.h"

namespace rozized {

class OrderController;

/// Knows which free items stand at the same height, so that each gets a depth of its own.
class BaseZHolder : public engine::SingletonBehaviour<BaseZHolder> {
public:
    using Group = std::vector<engine::Ref<OrderController>>;

    static void Describe(engine::Type<BaseZHolder>& type);

    void AddItem(float baseZ, OrderController& controller);
    void RemoveItem(float baseZ, OrderController& controller);
    bool HasItemWithBase(float baseZ, OrderController& controller) const;
    /// In order of arrival, without those that have been destroyed or put into a container since.
    Group GetItemsWithSameBase(float baseZ);

private:
    std::map<float, Group> currentItems;
};

}  // namespace rozized
