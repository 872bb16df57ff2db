/*
 * Lets one item put its topping on another, either at once, with the giving item used up, or from
 * a held tool after a delay. The instant kinds share one path: CanInteractWith checks that both
 * items still exist and that the target suits, then StartAction gives the topping and destroys the
 * giver only if it was taken. The delayed kinds supply just two hooks, one to recognise a target
 * and one to act on it. Burgers also receive the giver's cook state, and shaving cream is handed
 * to the receiver's own action instead of being added here.
 */
#include "actions/food/topping_providers.h"

#include "actions/food/action_burger_topping_receive.h"
#include "actions/food/stacked_toppings.h"
#include "actions/food/topping_receivers.h"

namespace rozized {

namespace {

// An item without ActionCook counts as Raw, so it gets the look that the topping lists for Raw, if
// there is one.
CookState CookStateOf(const ItemBase& item) {
    const auto* cook = item.GetActionOfType<ActionCook>();
    return cook ? cook->CurrentCookState() : CookState::Raw;
}

}  // namespace

/// An item that is used up when it becomes another one's topping.
class InstantToppingProvider : public ActionBase {
public:
    // Overlap is judged by the full bounds for all instant providers, since the subclasses don't
    // change it.
    InstantToppingProvider() { overlapBounds = InteractionOverlapBounds::FullBounds; }

    static void Describe(engine::Type<InstantToppingProvider>& type) {
        type.Base<ActionBase>();
        type.Field("toppingSO", &InstantToppingProvider::toppingSO).Required();
        type.Shorthand("toppingSO");
    }

    // Destruction is checked on both sides, so a giver that is already used up can't give its
    // topping a second time while it is going away.
    bool CanInteractWith(ItemBase& item) override {
        return !SelfItem().IsBeingDestroyed() && !item.IsBeingDestroyed() && Suits(item);
    }
    void StartAction(ItemBase& item) override {
        // The check is repeated because Give uses the target's receiver without a null test. Give
        // comes before DestroyItem, so a refused topping leaves the giver intact: glaze dropped on
        // an already glazed item is not lost.
        if (CanInteractWith(item) && Give(item, *toppingSO)) SelfItem().DestroyItem(true);
    }
    void StopAction(ItemBase&) override {}

private:
    // Must be true only for items that Give can handle, as Give relies on the receiver found here.
    virtual bool Suits(const ItemBase& item) const = 0;
    virtual bool Give(ItemBase& item, const ToppingSO& topping) const = 0;

    engine::Ref<ToppingSO> toppingSO;
};

// Ties a provider to one exact kind of receiver. AddTopping's result is passed on, so a receiver
// that is already occupied keeps the giver from being destroyed.
template <class Receiver>
class SingleToppingProvider : public InstantToppingProvider {
    bool Suits(const ItemBase& item) const override { return item.HasActionOfType<Receiver>(); }
    bool Give(ItemBase& item, const ToppingSO& topping) const override {
        return item.GetActionOfType<Receiver>()->AddTopping(topping);
    }
};

class ActionToppingProvide : public SingleToppingProvider<ActionToppingReceive> {};
class ActionGlazeProvide : public SingleToppingProvider<ActionGlazeReceive> {};

class ActionBurgerToppingProvide : public InstantToppingProvider {
    /// Of two buns, an empty one goes onto a filled one, and between two empty ones the dragged one goes on top.
    bool Suits(const ItemBase& item) const override {
        const auto* stack = item.GetActionOfType<ActionBurgerToppingReceive>();
        const auto* own = SelfItem().GetActionOfType<ActionBurgerToppingReceive>();
        // A giver that is no bun itself, such as a slice, needs only a stack to go onto.
        if (!stack || !own) return stack;
        // Dragging empty bun A onto empty bun B passes for A, which has a state controller, and
        // fails for B if it has none, so the two don't both try to go on top. A filled bun never
        // becomes a topping, as its own toppings would vanish with it.
        return !own->HasToppings() && (stack->HasToppings() || SelfItem().CurrentStateController());
    }
    bool Give(ItemBase& item, const ToppingSO& topping) const override {
        // The cook state is read here, while the giver still exists; StartAction destroys it right
        // after.
        item.GetActionOfType<ActionBurgerToppingReceive>()->AddTopping(topping, CookStateOf(SelfItem()));
        // A burger stack has no refusal to report, so the giver is always used up.
        return true;
    }
};

ENGINE_REGISTER(ActionToppingProvide);
ENGINE_REGISTER(ActionGlazeProvide);
ENGINE_REGISTER(ActionBurgerToppingProvide);
ENGINE_REGISTER(ActionBurgerToppingProvideAfterTime);
ENGINE_REGISTER(ActionGlazeProvideAfterTime);
ENGINE_REGISTER(ActionShavingCreamProvideAfterTime);

void ActionToppingProvideAfterTimeBase::Describe(engine::Type<ActionToppingProvideAfterTimeBase>& type) {
    type.Base<ActionBase>();
    type.Field("toppingSO", &ActionToppingProvideAfterTimeBase::toppingSO).Required();
    type.Shorthand("toppingSO");
}

bool ActionBurgerToppingProvideAfterTime::HasNeededAction(const ItemBase& item) const {
    return item.HasActionOfType<ActionBurgerToppingReceive>();
}

void ActionBurgerToppingProvideAfterTime::PerformWith(ItemBase& item) {
    item.GetActionOfType<ActionBurgerToppingReceive>()->AddTopping(GetToppingSO(), CookStateOf(SelfItem()));
}

bool ActionGlazeProvideAfterTime::HasNeededAction(const ItemBase& item) const {
    return item.HasActionOfType<ActionGlazeReceive>();
}

// A target that already has a glaze still passes HasNeededAction, but AddTopping then returns
// false and changes nothing. The result can be ignored because the tool isn't used up.
void ActionGlazeProvideAfterTime::PerformWith(ItemBase& item) {
    item.GetActionOfType<ActionGlazeReceive>()->AddTopping(GetToppingSO());
}

bool ActionShavingCreamProvideAfterTime::HasNeededAction(const ItemBase& item) const {
    return item.HasActionOfType<ActionShavingCreamReceiveAsStackable>();
}

// The roles turn round here: the receiver's action is started with this tool as its item, and it
// finds the topping through the tool's own provider action. The receiver is asked first, since it
// may refuse for reasons that HasNeededAction doesn't look at.
void ActionShavingCreamProvideAfterTime::PerformWith(ItemBase& item) {
    auto& receiver = *item.GetActionOfType<ActionShavingCreamReceiveAsStackable>();
    if (receiver.CanInteractWith(SelfItem())) receiver.StartAction(SelfItem());
}

}  // namespace rozized
