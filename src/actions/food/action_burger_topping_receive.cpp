/*
 * Stacks toppings on a bun and keeps the list of them for the save. `AddTopping` and
 * `RestoreState` both build a layer through `SpawnToppingVisual`, which changes only the pictures
 * and the colliders; the saved list is written apart from it.
 */
#include "actions/food/action_burger_topping_receive.h"

#include "actions/food/toppings_manager.h"
#include "items/colliders/item_colliders.h"
#include "items/effects/effects_manager.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite_renderer.h"

namespace rozized {

ENGINE_REGISTER(ActionBurgerToppingReceive);

void BurgerToppingData::ToppingSaveInfo::Describe(engine::Type<ToppingSaveInfo>& type) {
    type.Field("id", &ToppingSaveInfo::id);
    type.Field("cookState", &ToppingSaveInfo::cookState);
}

void BurgerToppingData::Describe(engine::Type<BurgerToppingData>& type) {
    type.Field("<SavedToppings>k__BackingField", &BurgerToppingData::SavedToppings);
}

void ActionBurgerToppingReceive::Describe(engine::Type<ActionBurgerToppingReceive>& type) {
    type.Base<ActionBase>();
    type.Field("basePosition", &ActionBurgerToppingReceive::basePosition);
    type.Field("moveUpTransforms", &ActionBurgerToppingReceive::moveUpTransforms);
    type.Field("boundsCol", &ActionBurgerToppingReceive::boundsCol).Required().Wire(engine::Wiring::Nearby);
    type.Field("overlapCol", &ActionBurgerToppingReceive::overlapCol).Required().Wire(engine::Wiring::Nearby);
    type.Field("initialToppings", &ActionBurgerToppingReceive::initialToppings);
}

void ActionBurgerToppingReceive::AddTopping(const ToppingSO& toppingSO, CookState cookState) {
    SpawnToppingVisual(toppingSO, cookState);
    toppingData.SavedToppings.push_back({toppingSO.Id(), cookState});
    EffectsManager::AnnounceItemChange(SelfItem(), Position());
}

void ActionBurgerToppingReceive::SpawnToppingVisual(const ToppingSO& topping, CookState cookState) {
    const engine::Vec2 step(0, HEIGHT_INCREMENT);
    // Counts the layers already there, so it must run before the new one is added: the third
    // layer, with two in place, sits 0.4 above `basePosition`.
    const engine::Vec2 place = basePosition + step * static_cast<float>(layers.size());
    layers.emplace_back(topping.SpawnVisualAtPosition(GetEntity(), place, cookState));
    for (engine::Entity* lifted : moveUpTransforms)
        lifted->SetLocalPosition(lifted->LocalPosition() + engine::Vec3(step, 0));
    for (engine::BoxCollider* box : {&boundsCol->GetBoxCollider(), &overlapCol->GetBoxCollider()}) {
        box->SetSize(box->Size() + step);
        // Half the growth keeps the bottom edge in place: a box 1 high centred on 0 becomes 1.2
        // high centred on 0.1, and still begins at -0.5.
        box->SetOffset(box->Offset() + step / 2.0f);
    }
}

BurgerToppingData ActionBurgerToppingReceive::CaptureState() {
    if (!HasToppings()) {
        // Written into `toppingData` itself, so the next save finds the list filled and does not
        // add them again.
        for (const ToppingSO* topping : initialToppings) toppingData.SavedToppings.push_back({topping->Id()});
    }
    return toppingData;
}

void ActionBurgerToppingReceive::RestoreState(const BurgerToppingData& state) {
    toppingData = state;
    for (const auto& [id, cookState] : state.SavedToppings) {
        // An id that the manager does not find gives no layer and leaves no gap, but stays in
        // `toppingData` and so in the next save.
        if (const ToppingSO* topping = ToppingsManager::Instance()->GetTopping(id))
            SpawnToppingVisual(*topping, cookState);
    }
}

}  // namespace rozized
