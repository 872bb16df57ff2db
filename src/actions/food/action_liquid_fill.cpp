/*
 * Shows the liquid in a cup and offers ways to fill it at once or after a delay. The contents live
 * in ItemIngredients; the visuals follow its added and removed events, to which OnCreate
 * subscribes. ShowFillVisual is the point where a subclass changes the look, as the latte cup does
 * with its layers. ActionLiquidFiller is the other side, an item that calls FillLiquid on a cup it
 * meets.
 */
#include "actions/food/action_liquid_fill.h"

#include "analytics/events/zent_beacon_wrapper.h"
#include "foundation/sound/sound_manager.h"
#include "items/effects/effects_manager.h"
#include "items/model/item_base.h"
#include "platform/render/sprite_renderer.h"

namespace rozized {

ENGINE_REGISTER(ActionLiquidFill);

void ActionLiquidFill::Describe(engine::Type<ActionLiquidFill>& type) {
    type.Base<ActionBase>();
    type.Field("liquidVisuals", &ActionLiquidFill::liquidVisuals);
    type.Field("ingredients", &ActionLiquidFill::ingredients).Required().Wire(engine::Wiring::Nearby);
    type.Method("HasLiquid", &ActionLiquidFill::HasLiquid);
    type.Shorthand("liquidVisuals");
}

void ActionLiquidFill::OnCreate() {
    PassiveAction::OnCreate();
    ingredients->OnIngredientAdded.Add(this, &ActionLiquidFill::OnIngredientAdded);
    ingredients->OnIngredientRemoved.Add(this, &ActionLiquidFill::HideLiquid);
    // Contents present before the subscription are shown by hand. Passing false keeps the pouring
    // sound from playing for a cup that starts out full.
    HasLiquid() ? OnIngredientAdded(ingredients->Ingredient(), false) : HideLiquid();
}

void ActionLiquidFill::OnIngredientAdded(ItemIngredientSO* ingredient, bool addedByPlayer) {
    if (!ingredient) return;
    if (addedByPlayer) SoundManager::PlaySoundSpatial(AudioClipName::SFX_WaterPourOneShot, Position());
    ShowFillVisual(*ingredient, addedByPlayer);
}

void ActionLiquidFill::HideLiquid() const {
    // The renderers stay in place with zero alpha, and the next SetColor makes them visible again
    // through the alpha of the colour it is given.
    for (engine::SpriteRenderer* liquid : liquidVisuals) liquid->SetAlpha(0);
}

void ActionLiquidFill::SetLiquidColor(engine::Color color) const {
    for (engine::SpriteRenderer* liquid : liquidVisuals) liquid->SetColor(color);
}

void ActionLiquidFill::ShowFillVisual(const ItemIngredientSO& itemIngredient, bool) {
    SetLiquidColor(itemIngredient.Color);
}

void ActionLiquidFill::FillLiquid(ItemIngredientSO& itemIngredient) {
    // The visuals are not set here; they change through the handler registered in OnCreate.
    ingredients->AddIngredient(&itemIngredient, true);
    EffectsManager::SpawnItemChangeParticles(SelfItem());
}

void ActionLiquidFill::FillAfterDelay(ItemIngredientSO& itemIngredient, float delay,
                                      std::function<void()> onFillFinish) {
    // Drops a fill still waiting, so of two calls in quick succession only the later one pours,
    // and the earlier onFillFinish is not called.
    CancelFill();
    fillDelay = engine::Tween::Delay(this, delay,
                                     [this, ingredient = engine::Ref<ItemIngredientSO>(&itemIngredient), onFillFinish] {
                                         // The callback runs after the fill, so it already finds
                                         // the new ingredient in the cup.
                                         FillLiquid(*ingredient);
                                         if (onFillFinish) onFillFinish();
                                     });
}

/// A tall glass in which milky coffee settles into layers.
class ActionLiquidFillLatteCup : public ActionLiquidFill {
public:
    static void Describe(engine::Type<ActionLiquidFillLatteCup>& type) {
        type.Base<ActionLiquidFill>();
        type.Field("milkWithCoffee", &ActionLiquidFillLatteCup::milkWithCoffee).Required();
        type.Field("coffee", &ActionLiquidFillLatteCup::coffee).Required();
        type.Field("topSr", &ActionLiquidFillLatteCup::topSr).Required();
        type.Field("midSr", &ActionLiquidFillLatteCup::midSr).Required();
        type.Field("bottomSr", &ActionLiquidFillLatteCup::bottomSr).Required();
    }

private:
    void ShowFillVisual(const ItemIngredientSO& itemIngredient, bool addedByPlayer) override {
        // The flag is updated before the early return, so pouring something else clears it and a
        // later latte counts as new.
        const bool wasLayered = std::exchange(isLayeredLatte, itemIngredient == *milkWithCoffee);
        if (!isLayeredLatte) return ActionLiquidFill::ShowFillVisual(itemIngredient, addedByPlayer);
        // Counts a latte only when the player turns the cup into one: a second helping of
        // milkWithCoffee in a row adds nothing, nor does showing contents the cup started with.
        if (addedByPlayer && !wasLayered) {
            ZentBeaconWrapper::SendIntervalEvent({SubCategories::INTERACTIONS, Stats::MADE_LATTE});
        }
        // Fixed layers replace the single ingredient colour: white below, the colour of coffee in
        // the middle and on top.
        bottomSr->SetColor(engine::Color::White());
        midSr->SetColor(coffee->Color);
        topSr->SetColor(coffee->Color);
    }

    engine::Ref<ItemIngredientSO> milkWithCoffee, coffee;
    engine::Ref<engine::SpriteRenderer> topSr, midSr, bottomSr;
    bool isLayeredLatte = false;
};
ENGINE_REGISTER(ActionLiquidFillLatteCup);

/// Fills any cup that it meets, and is not used up.
class ActionLiquidFiller : public ActionBase {
public:
    static void Describe(engine::Type<ActionLiquidFiller>& type) {
        type.Base<ActionBase>();
        type.Field("fillIngredient", &ActionLiquidFiller::fillIngredient);
        type.Shorthand("fillIngredient");
    }

    bool CanInteractWith(ItemBase& item) override { return item.HasActionOfType<ActionLiquidFill>(); }
    // Both pointers are used unchecked: CanInteractWith vouches for the cup and OnValidate reports
    // a missing fillIngredient.
    void StartAction(ItemBase& item) override { item.GetActionOfType<ActionLiquidFill>()->FillLiquid(*fillIngredient); }
    // The fill is complete within StartAction, so there is nothing to stop.
    void StopAction(ItemBase&) override {}

private:
    void OnValidate(engine::Problems& problems) override {
        if (!fillIngredient || !fillIngredient->IsLiquid) problems.Report("Fill ingredient should be liquid!");
    }

    engine::Ref<ItemIngredientSO> fillIngredient;
};
ENGINE_REGISTER(ActionLiquidFiller);

}  // namespace rozized
