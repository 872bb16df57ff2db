/*
 * Runs two containers that work on their items only while switched on. The cooking one follows an
 * optional state changer. The filling one reacts to its state changer in OnStateChanged, which
 * starts or stops the pour and arms a timer that sets the state back to 0. Cups take their liquid
 * through ActionLiquidFill after a delay, and stopping the action cancels a fill that is still
 * pending.
 */
#include "actions/food/food_containers.h"

#include "actions/food/action_cook.h"
#include "actions/food/action_liquid_fill.h"
#include "actions/tap/click_action_state_changer.h"
#include "foundation/effects/shake_effect.h"
#include "items/model/item_base.h"
#include "platform/particles/particle_emitter.h"

namespace rozized {

ENGINE_REGISTER(CookingContainer);
ENGINE_REGISTER(LiquidFillContainer);

void CookingContainer::Describe(engine::Type<CookingContainer>& type) {
    type.Base<ContainerActionBase>();
    type.Field("clickStateChanger", &CookingContainer::clickStateChanger);
}

void CookingContainer::OnStart() {
    ContainerActionBase::OnStart();
    if (!clickStateChanger) return;
    const auto follow = [this] { clickStateChanger->CurrentState() == 0 ? DisableContainer() : EnableContainer(); };
    clickStateChanger->OnClickStateChanged.Add(this, follow);
    // Applied once by hand, because the state may already be other than 0 before the first change
    // is reported.
    follow();
}

ActionBase* CookingContainer::GetActionForItem(const ItemBase& item) const {
    return item.GetActionOfType<ActionCook>();
}

void LiquidFillContainer::Describe(engine::Type<LiquidFillContainer>& type) {
    type.Base<ContainerActionBase>();
    type.Field("defaultFillIngredient", &LiquidFillContainer::defaultFillIngredient).Required();
    type.Field("clickStateChanger", &LiquidFillContainer::clickStateChanger).Required().Wire(engine::Wiring::Nearby);
    type.Field("particles", &LiquidFillContainer::particles).Required().Wire(engine::Wiring::Nearby);
    type.Field("shakeEffects", &LiquidFillContainer::shakeEffects);
}

void LiquidFillContainer::OnStart() {
    ContainerActionBase::OnStart();
    // Subscribed before the state is reset below, so that a change raised by the reset is heard.
    clickStateChanger->OnClickStateChanged.Add(this, &LiquidFillContainer::OnStateChanged);
    // A pour that was going when the location was saved is over by now: the tap comes back switched off, and
    // pours nothing into what stands below it.
    if (clickStateChanger->CurrentState() != 0) {
        clickStateChanger->SetClickState(0, false);
    } else {
        OnStateChanged();
    }
    for (ShakeEffect* shake : shakeEffects) shake->SetShakeDuration(FILL_DURATION);
}

void LiquidFillContainer::OnStateChanged() {
    // Drops the timer of the state before. If one on state follows another after 3 seconds, the
    // switch-off moves to second 7; without this the old timer could still fire at second 4.
    switchOff.Cancel();
    if (clickStateChanger->CurrentState() == 0) return SetPouring(false);
    if (!BlockFill) SetPouring(true);
    // Armed even when BlockFill has kept the pour from starting, so a blocked machine also goes
    // back to state 0.
    switchOff = engine::Tween::Delay(this, ACTIVE_DURATION, [this] { clickStateChanger->SetClickState(0, true); });
}

void LiquidFillContainer::SetPouring(bool pouring) {
    pouring ? EnableContainer() : DisableContainer();
    for (ShakeEffect* shake : shakeEffects) shake->SetShakeActiveState(pouring);
    if (pouring) return particles->Play();
    particles->Stop();
    particles->Clear();
}

ActionBase* LiquidFillContainer::GetActionForItem(const ItemBase& item) const {
    return item.GetActionOfType<ActionLiquidFill>();
}

void LiquidFillContainer::StartActionForItem(ActionBase& action, ItemBase&) {
    // The cast relies on GetActionForItem, which hands out nothing but ActionLiquidFill.
    static_cast<ActionLiquidFill&>(action).FillAfterDelay(
        GetLiquidIngredient(), FILL_DURATION, [self = engine::Ref<LiquidFillContainer>(this)] {
            // The container may be gone when the delay ends, hence the tested Ref. The ingredient
            // is read again here, so an override changed during the delay shows up in the event.
            if (self) self->OnLiquidFilled.Raise(&self->GetLiquidIngredient());
        });
}

}  // namespace rozized
