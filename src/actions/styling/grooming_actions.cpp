/*
 * Runs the grooming tools: perfume and shampoo start particles on an avatar that outlast the
 * contact, and a shaving brush trades its blob of foam for a worn piece. The perfume and shampoo
 * providers remember whom they touch and trigger the receiver both when contact starts and when it
 * ends. The receivers share one countdown in LingeringEffectAction, which each trigger restarts.
 * The brush has no countdown: its receiver checks the foam, puts the lather on and then destroys
 * the blob.
 */
#include "actions/styling/grooming_actions.h"

#include "analytics/events/zent_beacon_wrapper.h"
#include "foundation/particles/particle_sprite_randomizer.h"
#include "items/model/items_container.h"
#include "platform/render/sprite.h"

namespace rozized {

void LingeringEffectAction::Describe(engine::Type<LingeringEffectAction>& type) {
    type.Base<PassiveAction>();
    type.Field("particles", &LingeringEffectAction::particles).Required();
}

void LingeringEffectAction::PlayFor(float duration) {
    particles->Play();
    StopAfter(duration);
}

void LingeringEffectAction::StopAfter(float duration) {
    // Only one countdown may run. With a duration of 5, calls at second 0 and second 3 stop the
    // effect at second 8; without the cancel, the first would cut it off at second 5.
    stopTween.Cancel();
    // Calls the virtual method, so that when perfume runs out its receiver forgets the bottle too.
    stopTween = engine::Tween::Delay(this, duration, [this] { StopEffect(); });
}

void LingeringEffectAction::StopEffect() {
    stopTween.Cancel();
    particles->Stop();
}

ENGINE_REGISTER(ActionPerfumeReceive);
ENGINE_REGISTER(ActionShampooReceive);

void ActionPerfumeReceive::Describe(engine::Type<ActionPerfumeReceive>& type) {
    type.Base<LingeringEffectAction>();
    type.Field("particleSpriteRandomizer", &ActionPerfumeReceive::particleSpriteRandomizer).Required();
}

void ActionPerfumeReceive::StartPerfumeEffect(const std::vector<engine::Ref<engine::Sprite>>& sprites, float duration,
                                              const std::string& bottleId) {
    // The particles are already playing with this bottle's sprites, so only the countdown is
    // renewed.
    if (bottleId == activeParticleID) return StopAfter(duration);
    // Must come before the new ID is stored, because it clears activeParticleID.
    StopPerfumeEffect();
    activeParticleID = bottleId;
    particleSpriteRandomizer->ConfigureTextureSheetAnimation(sprites);
    PlayFor(duration);
}

void ActionPerfumeReceive::StopPerfumeEffect() {
    activeParticleID.clear();
    // Named with its class on purpose: a plain StopEffect would reach the override, which calls
    // this method again without end.
    LingeringEffectAction::StopEffect();
}

ENGINE_REGISTER(ActionPerfumeProvide);

void ActionPerfumeProvide::Describe(engine::Type<ActionPerfumeProvide>& type) {
    type.Base<StylingToolAction>();
    type.Field("perfumeDuration", &ActionPerfumeProvide::perfumeDuration);
    type.Field("particleSprites", &ActionPerfumeProvide::particleSprites).Required();
}

void ActionPerfumeProvide::StartAction(ItemBase& item) {
    StylingToolAction::StartAction(item);
    touching.emplace_back(&item);
    Scent(item);
    TrackOnce(
        [] { ZentBeaconWrapper::SendIntervalEvent({SubCategories::INTERACTIONS, Stats::USED_PERFUME_ON_CHARACTER}); });
}

void ActionPerfumeProvide::StopAction(ItemBase& item) {
    // A stop without a recorded start is ignored, so it neither halts the tool's particles nor
    // renews the scent.
    if (std::erase(touching, &item) == 0) return;
    StylingToolAction::StopAction(item);
    // Counts the full duration again from the end of the contact, so the scent lingers after the
    // bottle has gone.
    Scent(item);
}

void ActionPerfumeProvide::Scent(ItemBase& avatar) {
    if (auto* receiver = avatar.GetActionOfType<ActionPerfumeReceive>()) {
        receiver->StartPerfumeEffect(particleSprites, perfumeDuration, selfItem->ItemID());
    }
}

ENGINE_REGISTER(ActionShampooProvide);

void ActionShampooProvide::Describe(engine::Type<ActionShampooProvide>& type) {
    type.Base<StylingToolAction>();
    type.Field("effectDuration", &ActionShampooProvide::effectDuration);
}

void ActionShampooProvide::StartAction(ItemBase& item) {
    StylingToolAction::StartAction(item);
    touching.emplace_back(&item);
    Lather(item);
}

void ActionShampooProvide::StopAction(ItemBase& item) {
    if (std::erase(touching, &item) == 0) return;
    StylingToolAction::StopAction(item);
    // As with perfume, the lather lasts its full duration from the moment the contact ends.
    Lather(item);
}

void ActionShampooProvide::Lather(ItemBase& avatar) {
    if (auto* receiver = avatar.GetActionOfType<ActionShampooReceive>()) receiver->StartShampooEffect(effectDuration);
}

ENGINE_REGISTER(ActionShavingBrush);

void ActionShavingBrush::Describe(engine::Type<ActionShavingBrush>& type) {
    type.Base<PassiveAction>();
    type.Field("FoamItem", &ActionShavingBrush::foamItem).Required();
    type.Field("shavingFoam", &ActionShavingBrush::shavingFoam).Required();
    type.Field("itemContainer", &ActionShavingBrush::itemContainer).Wire(engine::Wiring::Nearby).Required();
}

// Looks the blob up afresh on each call, by the item ID of its template, so no pointer is kept to
// a blob that has been destroyed.
ItemBase* ActionShavingBrush::GetFoamItem() const {
    return ItemBase::GetSpecificItemFromContainer(shavingFoam->GetOriginalItemID(), *itemContainer);
}

bool ActionShavingBrush::CanInteractWith(ItemBase& item) {
    const ItemBase* foam = GetFoamItem();
    // The foam must be on the brush and hold no items of its own.
    return foam && !foam->HasItemsInsideContainer() && item.HasActionOfType<ActionShavingBrushReceive>();
}

ENGINE_REGISTER(ActionShavingBrushReceive);

void ActionShavingBrushReceive::StartAction(ItemBase& item) {
    auto* brush = item.GetActionOfType<ActionShavingBrush>();
    // The brush's own check also proves that the blob exists, which the next step relies on when
    // it destroys it.
    if (!brush || !brush->CanInteractWith(*selfItem) || !ContainsCategory(brush->FoamItem().GetCategory())) return;
    // An avatar that already wears the lather leaves the foam on the brush.
    if (WearIfNew(brush->FoamItem())) brush->GetFoamItem()->DestroyItem(true);
}

}  // namespace rozized
