/*
 * Moves food through its cooking states on a timer and applies the look, sound and particles of
 * each state. StartAction launches the Cook routine, which waits out the Duration of the active
 * params and then calls ChangeCookStateToNext, and that ends in SetCookState. currentState and
 * activeParams are shared by all of these, and activeParams must point at an entry before Cook
 * runs, which OnCreate arranges through SetCookState.
 */
#include "actions/food/action_cook.h"

#include "analytics/events/zent_beacon_wrapper.h"
#include "foundation/sound/sound_manager.h"
#include "items/colliders/item_colliders.h"
#include "items/drag/item_draggable.h"
#include "platform/particles/particle_emitter.h"
#include "platform/render/sprite_renderer.h"

namespace rozized {

ENGINE_REGISTER(ActionCook);

void ActionCook::CookParams::Describe(engine::Type<CookParams>& type) {
    type.Field("State", &CookParams::State);
    type.Field("Duration", &CookParams::Duration);
    type.Field("CookingParticles", &CookParams::CookingParticles);
    type.Field("FinishCookingParticles", &CookParams::FinishCookingParticles);
    type.Field("sprite", &CookParams::sprite);
    type.Field("color", &CookParams::color);
}

void ActionCook::Describe(engine::Type<ActionCook>& type) {
    type.Base<ActionBase>();
    type.Field("itemSr", &ActionCook::itemSr).Required().Wire(engine::Wiring::Nearby);
    type.Field("destroyAfterCooking", &ActionCook::destroyAfterCooking);
    type.Field("cookParams", &ActionCook::cookParams);
    type.Field("currentState", &ActionCook::currentState);
}

void ActionCook::OnValidate(engine::Problems& problems) {
    if (!GetCookParams(currentState)) problems.Report("ActionCook needs cookParams for its starting state");
}

void ActionCook::OnCreate() {
    PassiveAction::OnCreate();
    // Picks activeParams for the starting state and applies its look, so that Cook has a Duration
    // to wait for.
    SetCookState(currentState);
}

const ActionCook::CookParams* ActionCook::GetCookParams(CookState state) const {
    const auto params = std::ranges::find(cookParams, state, &CookParams::State);
    // The result points into cookParams and is kept in activeParams, so the vector must not be
    // resized while it is in use.
    return params == cookParams.end() ? nullptr : &*params;
}

void ActionCook::SetCookState(CookState state) {
    currentState = state;
    // A state without an entry keeps the previous params, so their Duration and particles go on
    // applying.
    if (const CookParams* params = GetCookParams(state)) activeParams = params;
    if (destroyAfterCooking || !activeParams) return;
    if (activeParams->sprite) {
        itemSr->SetSprite(activeParams->sprite);
    } else {
        // The tint multiplies the colour already shown, so tints compound: a channel at 1 goes to
        // 0.8 after a 0.8 tint and to 0.4 after a further 0.5.
        itemSr->SetColor(itemSr->GetColor() * activeParams->color);
    }
}

void ActionCook::StartAction(ItemBase& item) {
    StopAction(item);
    cookingCoroutine = Start(Cook());
    currentAudioSourceID = SoundManager::PlaySoundSpatial(AudioClipName::SFX_CookingSizzle, GetEntity()).SetLoop().Id();
}

void ActionCook::StopAction(ItemBase&) {
    Stop(cookingCoroutine);
    RemoveParticles();
    // Taking the ID out first leaves it empty, so a second stop skips the sound.
    if (!currentAudioSourceID.empty()) SoundManager::StopSound(std::exchange(currentAudioSourceID, {}));
}

void ActionCook::RemoveParticles() {
    if (activeParticles) engine::Destroy(std::exchange(activeParticles, {})->GetEntity());
}

engine::Routine ActionCook::Cook() {
    while (currentState != CookState::Burnt) {
        if (activeParams->CookingParticles) {
            activeParticles = &activeParams->CookingParticles.Instantiate({.parent = &GetEntity()});
        }
        // With a Duration of 5 for Raw and 10 for Baked, food started raw is baked after 5 seconds
        // and burnt after 15.
        co_await engine::Seconds(activeParams->Duration);
        ChangeCookStateToNext(true);
        if (destroyAfterCooking) break;
    }
}

void ActionCook::ChangeCookStateToNext(bool useFinishParticles) {
    RemoveParticles();
    const auto* draggable = selfItem.As<ItemDraggable>();
    // activeParams still belongs to the state being left here, so the finishing effect is the one
    // set on that state.
    if (useFinishParticles && draggable && activeParams->FinishCookingParticles) {
        const engine::Vec3 center(draggable->GetBoundsCollider().GetCenterPos(), 0);
        activeParticles =
            &activeParams->FinishCookingParticles.Instantiate({.parent = &GetEntity(), .position = center});
    }
    SetCookState(currentState == CookState::Raw     ? CookState::Baked
                 : currentState == CookState::Baked ? CookState::Burnt
                                                    : CookState::Raw);
    SoundManager::PlaySoundSpatial(AudioClipName::SFX_CreatedObjectAppear, Position());
    // currentState is already the new one, so this counts a bun on turning Baked, not on burning.
    if (SelfItem().GetItemID() == BUN_ITEM_ID && currentState == CookState::Baked) {
        ZentBeaconWrapper::SendIntervalEvent({SubCategories::INTERACTIONS, Stats::COOKED_BUN});
    }
    if (destroyAfterCooking) SelfItem().DestroyItem(true);
}

}  // namespace rozized
