/*
 * Gives ingredients to receivers and colours the effects that go with them.
 * ActionIngredientProvide offers its ingredient to a cup or bowl and destroys its own item once
 * that is accepted, so it gives only once. IngredientParticles takes the colour for its emitter
 * from the time-based provider on the same entity.
 */
#include "actions/food/action_ingredient_provide_after_time.h"
#include "actions/food/action_ingredient_receive.h"
#include "items/model/item_base.h"
#include "platform/particles/particle_emitter.h"
#include "platform/render/sprite_renderer.h"

namespace rozized {

/// An item that is used up when a cup or a bowl takes it, as a tea bag is.
class ActionIngredientProvide : public ActionBase {
public:
    ActionIngredientProvide() { overlapBounds = InteractionOverlapBounds::FullBounds; }

    static void Describe(engine::Type<ActionIngredientProvide>& type) {
        type.Base<ActionBase>();
        type.Field("ingredient", &ActionIngredientProvide::ingredient).Required();
        type.Field("recolorSrs", &ActionIngredientProvide::recolorSrs);
        type.Shorthand("ingredient");
    }

    bool CanInteractWith(ItemBase& item) override {
        // Keeps an item that has just been used up from being offered again before its destruction
        // is complete.
        return !SelfItem().IsBeingDestroyed() && item.HasActionOfType<ActionIngredientReceive>();
    }

    void StartAction(ItemBase& item) override {
        // Checked again at the start, which also ensures that the receiver looked up below exists.
        if (!CanInteractWith(item)) return;
        // A refusal leaves the item whole, so it can be offered again.
        if (item.GetActionOfType<ActionIngredientReceive>()->TryToAddIngredient(ingredient))
            SelfItem().DestroyItem(true);
    }

    void StopAction(ItemBase&) override {}

private:
    void OnCreate() override {
        ActionBase::OnCreate();
        // The pictures take their colour from the ingredient, so one set of sprites can serve
        // several ingredients.
        for (engine::SpriteRenderer* renderer : recolorSrs) renderer->SetColor(ingredient->Color);
    }

    engine::Ref<ItemIngredientSO> ingredient;
    std::vector<engine::Ref<engine::SpriteRenderer>> recolorSrs;
};
ENGINE_REGISTER(ActionIngredientProvide);

ENGINE_REGISTER(ActionIngredientProvideAfterTime);

/// Gives a provider's drops the colour of what it pours.
class IngredientParticles : public engine::Component {
public:
    static void Describe(engine::Type<IngredientParticles>& type) {
        type.Field("provideIngredient", &IngredientParticles::provideIngredient).Required().Wire(engine::Wiring::Self);
        type.Field("particles", &IngredientParticles::particles).Required().Wire(engine::Wiring::Children);
    }

private:
    // Read once at the start; a later change of the provider's ingredient does not reach the
    // emitter from here.
    void OnStart() override { particles->SetStartColor(provideIngredient->Ingredient().Color); }

    engine::Ref<ActionIngredientProvideAfterTime> provideIngredient;
    engine::Ref<engine::ParticleEmitter> particles;
};
ENGINE_REGISTER(IngredientParticles);

}  // namespace rozized
