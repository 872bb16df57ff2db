/*
 * Reports food milestones to the analytics by listening to events of the component that each
 * tracker watches. Coffee needs a filter with a memory of its own; the other three trackers pass
 * the event straight to a counter, which works once or at intervals.
 */
#include "actions/food/action_ingredient_receive.h"
#include "actions/food/item_ingredients.h"
#include "actions/food/topping_receivers.h"
#include "analytics/trackers/location_tracker.h"
#include "items/food/item_ingredient_so.h"

// Coffee made and buns decorated.
namespace rozized {

/// Watches a cup. Coffee poured onto coffee is the same drink, and what the game adds by itself does not count.
class AnalyticsCoffee : public TrackerWhileEnabled<ItemIngredients> {
    void Subscribe() override {
        const auto isNewCoffee = [this](const ItemIngredientSO* ingredient, bool addedByPlayer) {
            // The flag is updated before the other tests. Coffee added by the game is thus not
            // counted itself, yet it keeps the player's next coffee from counting until a
            // different ingredient is added in between.
            const bool hadCoffee = std::exchange(hasCoffee, ingredient && ingredient->IsCoffee());
            return hasCoffee && !hadCoffee && addedByPlayer;
        };
        Listen(watched->OnIngredientAdded, isNewCoffee, InteractionAtIntervals(Stats::MADE_COFFEE));
    }

    bool hasCoffee = false;
};

class AnalyticsCoffeeMachine : public TrackerWhileEnabled<ActionIngredientReceive> {
    void Subscribe() override { Listen(watched->OnIngredientReceived, InteractionOnce(Stats::FILLED_COFFEE_MACHINE)); }
};

// Does not look at the topping. The fruit tracker listens to the same event, so the statistic that
// counts depends on which tracker the item carries.
class AnalyticsCreamOnBun : public TrackerWhileEnabled<ActionToppingReceiveBase> {
    void Subscribe() override {
        Listen(watched->OnToppingReceived, InteractionAtIntervals(Stats::DECORATED_BUN_WITH_CREAM));
    }
};

class AnalyticsFruitsOnBun : public TrackerWhileEnabled<ActionToppingReceiveBase> {
    void Subscribe() override {
        Listen(watched->OnToppingReceived, InteractionAtIntervals(Stats::DECORATED_BUN_WITH_FRUITS));
    }
};

ENGINE_REGISTER(AnalyticsCoffee);
ENGINE_REGISTER(AnalyticsCoffeeMachine);
ENGINE_REGISTER(AnalyticsCreamOnBun);
ENGINE_REGISTER(AnalyticsFruitsOnBun);

}  // namespace rozized
