#pragma once

#include "items/model/action_base.h"

namespace rozized {

class ItemsContainer;

/// Runs one action of everything that lies in a container, at any depth, while it is switched on.
class ContainerActionBase : public engine::Component {
public:
    static void Describe(engine::Type<ContainerActionBase>& type);

    void EnableContainer();
    void DisableContainer();

protected:
    void OnStart() override;
    /// Null for an item that is left alone.
    virtual ActionBase* GetActionForItem(const ItemBase& item) const = 0;
    virtual void StartActionForItem(ActionBase& action, ItemBase& item);
    virtual void StopActionForItem(ActionBase& action, ItemBase& item);

private:
    void OnItemPlaced(ItemBase& placed);
    void OnItemRemoved(ItemBase& removed);

    engine::Ref<ItemsContainer> container;
    bool isActive = false;
    engine::OrderedMap<engine::Ref<ItemBase>, engine::Ref<ActionBase>> itemActionDict;
};

}  // namespace rozized
