/*
 * Shares the delay, the topping and the target check among tools that add a topping after being
 * held over an item. Each subclass names the receiver it needs in HasNeededAction and uses it in
 * PerformWith. Those two must agree on the type, because PerformWith dereferences the receiver
 * without a check.
 */
#pragma once

#include "actions/food/topping_so.h"
#include "items/model/delayed_action.h"

namespace rozized {

/// A tool that gives its topping to what it is held over, and is not used up.
class ActionToppingProvideAfterTimeBase : public DelayedAction {
public:
    static constexpr float COMBINE_AFTER = 0.45f;

    static void Describe(engine::Type<ActionToppingProvideAfterTimeBase>& type);

    // The tool must have a state controller at the moment, so one that merely lies next to a
    // suitable item does nothing.
    bool CanInteractWith(ItemBase& item) override {
        return SelfItem().CurrentStateController() && HasNeededAction(item);
    }
    const ToppingSO& GetToppingSO() const { return *toppingSO; }

protected:
    ActionToppingProvideAfterTimeBase() : DelayedAction(COMBINE_AFTER) {}
    virtual bool HasNeededAction(const ItemBase& item) const = 0;

private:
    engine::Ref<ToppingSO> toppingSO;
};

class ActionBurgerToppingProvideAfterTime : public ActionToppingProvideAfterTimeBase {
    bool HasNeededAction(const ItemBase& item) const override;
    void PerformWith(ItemBase& item) override;
};

class ActionGlazeProvideAfterTime : public ActionToppingProvideAfterTimeBase {
    bool HasNeededAction(const ItemBase& item) const override;
    void PerformWith(ItemBase& item) override;
};

class ActionShavingCreamProvideAfterTime : public ActionToppingProvideAfterTimeBase {
    bool HasNeededAction(const ItemBase& item) const override;
    void PerformWith(ItemBase& item) override;
};

}  // namespace rozized
