/*
 * Keeps at most one topping on an item, as a saved id plus a spawned picture. A new topping comes
 * in through AddTopping and a saved one through RestoreState, and both draw it with the virtual
 * SpawnToppingVisual. That is why the cocktail glass, which overrides it, gets its liquid and
 * colour back after loading too. The id decides whether the place is taken; the picture may be
 * missing.
 */
#include "actions/food/topping_receivers.h"

#include "actions/food/action_liquid_fill.h"
#include "actions/food/toppings_manager.h"
#include "items/effects/effects_manager.h"
#include "platform/render/sorting_group.h"
#include "platform/render/sprite_renderer.h"

namespace rozized {

ENGINE_REGISTER(ActionToppingReceive);
ENGINE_REGISTER(ActionGlazeReceive);
ENGINE_REGISTER(ActionCocktailToppingReceive);

void ActionToppingReceiveBase::Describe(engine::Type<ActionToppingReceiveBase>& type) {
    type.Base<ActionBase>();
    type.Field("toppingPosition", &ActionToppingReceiveBase::toppingPosition);
    type.Field("sortingGroup", &ActionToppingReceiveBase::sortingGroup);
    type.Field("customScale", &ActionToppingReceiveBase::customScale);
    type.Field("initialToppingSO", &ActionToppingReceiveBase::initialToppingSO);
}

bool ActionToppingReceiveBase::AddTopping(const ToppingSO& toppingSO) {
    // The id is tested, not the picture, so a topping that couldn't be drawn still occupies the
    // place.
    if (!toppingData.Id.empty()) return false;
    // Listeners run before the id is stored and the picture exists, so they still see the item
    // without its new topping.
    OnToppingReceived.Raise();
    toppingData.Id = toppingSO.Id();
    SpawnToppingVisual(toppingSO);
    EffectsManager::AnnounceItemChange(SelfItem(), Position());
    return true;
}

void ActionToppingReceiveBase::ClearTopping() {
    toppingData = {};
    // The reference is emptied before the entity is destroyed, so it never points to a picture
    // that is on its way out. The whole entity goes, not just its renderer.
    if (spawnedToppingSR) engine::Destroy(std::exchange(spawnedToppingSR, {})->GetEntity());
}

void ActionToppingReceiveBase::SpawnToppingVisual(const ToppingSO& toppingSO) {
    // CookState::None is passed because these receivers don't track cooking; a topping without an
    // entry for None shows its usual picture.
    spawnedToppingSR = toppingSO.SpawnVisualAtPosition(GetEntity(), toppingPosition, CookState::None);
}

std::vector<engine::Ref<engine::SpriteRenderer>> ActionToppingReceiveBase::GetSpriteRenderers() const {
    if (!spawnedToppingSR) return {};
    return {spawnedToppingSR};
}

std::optional<int> ActionToppingReceiveBase::GetSortingOrder() const {
    return sortingGroup ? std::optional(sortingGroup->SortingOrder()) : std::nullopt;
}

SavedAssetId ActionToppingReceiveBase::CaptureState() {
    // The initial topping fills in only while no id is set, so a topping received before the first
    // save wins. Just the id is set here; the picture appears when the state is restored.
    if (toppingData.Id.empty() && initialToppingSO) toppingData.Id = initialToppingSO->Id();
    return toppingData;
}

void ActionToppingReceiveBase::RestoreState(const SavedAssetId& state) {
    // Clearing comes first, or the picture from before the load would stay beside the restored
    // one.
    ClearTopping();
    toppingData = state;
    if (state.Id.empty()) return;
    // An id that the manager doesn't know draws nothing but stays in the data, so it is saved
    // again and still blocks AddTopping. OnToppingReceived isn't raised for a restored topping.
    if (const ToppingSO* topping = ToppingsManager::Instance()->GetTopping(state.Id)) SpawnToppingVisual(*topping);
}

void ActionCocktailToppingReceive::Describe(engine::Type<ActionCocktailToppingReceive>& type) {
    type.Base<ActionToppingReceiveBase>();
    type.Field("cocktailIngredientSO", &ActionCocktailToppingReceive::cocktailIngredientSO).Required();
    type.Field("ingredients", &ActionCocktailToppingReceive::ingredients).Required().Wire(engine::Wiring::Nearby);
}

void ActionCocktailToppingReceive::OnCreate() {
    ActionToppingReceiveBase::OnCreate();
    // Taking out the ingredient that stands for the garnish also clears the garnish; removing
    // other ingredients leaves it. The handler is bound to this component being enabled.
    ingredients->OnIngredientRemoved.Add(engine::WhileEnabled(this), [this](const ItemIngredientSO* removed, bool) {
        if (IdHolderSO::Same(removed, cocktailIngredientSO)) ClearTopping();
    });
}

void ActionCocktailToppingReceive::SpawnToppingVisual(const ToppingSO& toppingSO) {
    ActionToppingReceiveBase::SpawnToppingVisual(toppingSO);
    const auto* cocktail = dynamic_cast<const ToppingCocktailSO*>(&toppingSO);
    auto* fill = SelfItem().GetActionOfType<ActionLiquidFill>();
    // A plain topping, or a glass without ActionLiquidFill, gets just the picture.
    if (!cocktail || !fill) return;
    fill->FillLiquid(*cocktailIngredientSO);
    fill->SetLiquidColor(cocktail->CocktailColor());
}

}  // namespace rozized
