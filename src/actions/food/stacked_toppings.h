#pragma once

#include "actions/food/topping_providers.h"

namespace rozized {

class PlacementStackable;

/// An item on which a topping arrives as an item of its own, such as cream on a cup.
class ActionToppingReceiveAsStackable : public ActionBase {
public:
    static void Describe(engine::Type<ActionToppingReceiveAsStackable>& type);

    bool CanInteractWith(ItemBase& item) override;
    /// In place of a topping that is still on its way.
    void StartAction(ItemBase& item) override;
    void StopAction(ItemBase&) override { arrival.Cancel(); }

protected:
    ActionToppingReceiveAsStackable();
    virtual const ActionToppingProvideAfterTimeBase* GetRequiredAction(const ItemBase& item) const = 0;

private:
    engine::Ref<PlacementStackable> placementStackable;
    float addAfterTime = 0.5f;
    engine::Tween arrival;
};

class ActionGlazeReceiveAsStackable : public ActionToppingReceiveAsStackable {
    const ActionToppingProvideAfterTimeBase* GetRequiredAction(const ItemBase& item) const override {
        return item.GetActionOfType<ActionGlazeProvideAfterTime>();
    }
};

class ActionShavingCreamReceiveAsStackable : public ActionToppingReceiveAsStackable {
    const ActionToppingProvideAfterTimeBase* GetRequiredAction(const ItemBase& item) const override {
        return item.GetActionOfType<ActionShavingCreamProvideAfterTime>();
    }
};

}  // namespace rozized
