#include "actions/food/action_hot_sauce.h"
#include "actions/food/ingredients_manager.h"
#include "actions/food/item_ingredients.h"
#include "analytics/events/zent_beacon_wrapper.h"
#include "items/effects/effects_manager.h"

namespace rozized {

/// An item that makes a dish with another one, when a recipe names the two.
class ActionCombine : public ActionBase {
public:
    ActionCombine() { overlapBounds = InteractionOverlapBounds::FullBounds; }

    static void Describe(engine::Type<ActionCombine>& type) {
        type.Base<ActionBase>();
        type.Field("resource", &ActionCombine::resource);
        type.Field("ingredient", &ActionCombine::ingredient);
        type.Field("destroySelfOnCombine", &ActionCombine::destroySelfOnCombine);
        type.Shorthand("resource");
    }

    bool CanInteractWith(ItemBase& item) override { return SelfItem().CurrentStateController() && RecipeWith(item); }
    void StartAction(ItemBase& item) override { PerformCombine(item); }
    void StopAction(ItemBase&) override {}

protected:
    /// Nothing when no recipe fits any more.
    void PerformCombine(ItemBase& partner) {
        const RecipeSO* recipe = RecipeWith(partner);
        if (!recipe) return;
        ActionCombine& other = *partner.GetActionOfType<ActionCombine>();
        ZentBeaconWrapper::SendIntervalEvent({SubCategories::INTERACTIONS, recipe->EventName()});
        ItemDraggable& dish = other.destroySelfOnCombine
                                  ? ItemDraggable::InstantiateAndInheritParams(recipe->ProduceItem(), partner)
                                  : ItemDraggable::InstantiateItemAtTargetPos(recipe->ProduceItem(), partner.Position(),
                                                                              partner.Position());
        auto* sauce = dish.GetActionOfType<ActionHotSauceReceive>();
        if (sauce && (ActionHotSauceReceive::IsOn(SelfItem()) || ActionHotSauceReceive::IsOn(partner))) {
            sauce->EnableHotSauceParticles();
        }
        EffectsManager::AnnounceItemChange(dish, Position());
        ExecuteAfterCombineActions();
        other.ExecuteAfterCombineActions();
    }

private:
    RecipeSO::Candidate AsCandidate() const {
        return {ingredient ? ingredient->GetResource() : resource.Get(), &SelfItem(), nullptr};
    }

    const RecipeSO* RecipeWith(ItemBase& partner) const {
        // A release starts every eligible action, so either item may have been used up a moment ago.
        if (SelfItem().IsBeingDestroyed() || partner.IsBeingDestroyed() || partner.HasItemsInsideContainer())
            return nullptr;
        const auto* other = partner.GetActionOfType<ActionCombine>();
        if (!other || typeid(*other) != typeid(ActionCombine)) return nullptr;
        const RecipeSO* recipe = IngredientsManager::Instance()->FindValidRecipe(AsCandidate(), other->AsCandidate());
        return recipe && recipe->ProduceItem() ? recipe : nullptr;
    }

    void ExecuteAfterCombineActions() {
        if (ingredient) {
            ingredient->ConsumeIngredient();
        } else if (destroySelfOnCombine) {
            SelfItem().DestroyItem(true);
        }
    }

    engine::Ref<ItemResourceSO> resource;
    /// For an item that can be refilled: what it holds counts in place of `resource`, and is all that is used up.
    engine::Ref<ItemIngredients> ingredient;
    bool destroySelfOnCombine = true;
};
ENGINE_REGISTER(ActionCombine);

/// Combines after it has been held over a partner for a while, with one partner at a time in the order of their
/// arrival.
class ActionCombineAfterTime : public ActionCombine {
public:
    ActionCombineAfterTime() { activateTime = ActivateTime::WhileDragging; }

    static void Describe(engine::Type<ActionCombineAfterTime>& type) {
        type.Base<ActionCombine>();
        type.Field("combineAfter", &ActionCombineAfterTime::combineAfter);
    }

    void StartAction(ItemBase& item) override {
        itemsInQueue.emplace_back(&item);
        if (itemsInQueue.size() == 1) ServeFirst();
    }

    void StopAction(ItemBase& item) override { Leave(&item); }

private:
    void ServeFirst() {
        delay.Cancel();
        if (itemsInQueue.empty()) return;
        delay = engine::Tween::Delay(this, combineAfter, [this, partner = itemsInQueue.front()] {
            if (partner) PerformCombine(*partner);
            Leave(partner);
        });
    }

    void Leave(const engine::Ref<ItemBase>& partner) {
        const auto place = std::ranges::find(itemsInQueue, partner);
        if (place == itemsInQueue.end()) return;
        const bool wasServed = place == itemsInQueue.begin();
        itemsInQueue.erase(place);
        if (wasServed) ServeFirst();
    }

    float combineAfter = 1.5f;
    std::vector<engine::Ref<ItemBase>> itemsInQueue;
    engine::Tween delay;
};
ENGINE_REGISTER(ActionCombineAfterTime);

}  // namespace rozized
