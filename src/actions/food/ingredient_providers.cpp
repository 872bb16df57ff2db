#include "actions/food/action_ingredient_receive.h"
#include "items/model/delayed_action.h"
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
        return !SelfItem().IsBeingDestroyed() && item.HasActionOfType<ActionIngredientReceive>();
    }

    void StartAction(ItemBase& item) override {
        if (!CanInteractWith(item)) return;
        if (item.GetActionOfType<ActionIngredientReceive>()->TryToAddIngredient(ingredient))
            SelfItem().DestroyItem(true);
    }

    void StopAction(ItemBase&) override {}

private:
    void OnCreate() override {
        ActionBase::OnCreate();
        for (engine::SpriteRenderer* renderer : recolorSrs) renderer->SetColor(ingredient->Color);
    }

    engine::Ref<ItemIngredientSO> ingredient;
    std::vector<engine::Ref<engine::SpriteRenderer>> recolorSrs;
};
ENGINE_REGISTER(ActionIngredientProvide);

/// A bottle or a jug that never runs dry.
class ActionIngredientProvideAfterTime : public DelayedAction {
public:
    ActionIngredientProvideAfterTime() : DelayedAction(1) {}

    static void Describe(engine::Type<ActionIngredientProvideAfterTime>& type) {
        type.Base<ActionBase>();
        type.Field("ingredient", &ActionIngredientProvideAfterTime::ingredient).Required();
        type.Field("combineAfter", &ActionIngredientProvideAfterTime::combineAfter);
        type.Field("provideOnlyWhileDragging", &ActionIngredientProvideAfterTime::provideOnlyWhileDragging);
        type.Shorthand("ingredient");
    }

    const ItemIngredientSO& Ingredient() const { return *ingredient; }

    bool CanInteractWith(ItemBase& item) override {
        return (!provideOnlyWhileDragging || SelfItem().CurrentStateController()) &&
               item.HasActionOfType<ActionIngredientReceive>();
    }

private:
    void PerformWith(ItemBase& item) override {
        item.GetActionOfType<ActionIngredientReceive>()->TryToAddIngredient(ingredient);
    }

    engine::Ref<ItemIngredientSO> ingredient;
    bool provideOnlyWhileDragging = true;
};
ENGINE_REGISTER(ActionIngredientProvideAfterTime);

/// Gives a provider's drops the colour of what it pours.
class IngredientParticles : public engine::Component {
public:
    static void Describe(engine::Type<IngredientParticles>& type) {
        type.Field("provideIngredient", &IngredientParticles::provideIngredient).Required().Wire(engine::Wiring::Self);
        type.Field("particles", &IngredientParticles::particles).Required().Wire(engine::Wiring::Children);
    }

private:
    void OnStart() override { particles->SetStartColor(provideIngredient->Ingredient().Color); }

    engine::Ref<ActionIngredientProvideAfterTime> provideIngredient;
    engine::Ref<engine::ParticleEmitter> particles;
};
ENGINE_REGISTER(IngredientParticles);

}  // namespace rozized
