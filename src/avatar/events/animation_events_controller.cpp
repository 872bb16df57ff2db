/*
 * Follows each animation definition of an avatar from its start to its end. OnAnimationBegun ends
 * what it replaces, watches its clips and runs its start actions; the clips' events then come to
 * OnEventCalled, which asks the handler table first and the themes of the items second. When the
 * last watched clip has ended, OnAnimationStopped undoes what the events changed: layers, item
 * position, particles and blinking. Actions that need their own tidying sign up through
 * CallWhenOver and are told both on interruption and at the end.
 */
#include "avatar/events/animation_events_controller.h"

#include "avatar/animation/animation_controller.h"
#include "avatar/body/avatar_particles_controller.h"
#include "avatar/events/event_actions.h"
#include "avatar/hands/avatar_items_controller.h"
#include "avatar/hands/hand_placement_sorting_order_controller.h"
#include "avatar/hands/held_items.h"
#include "avatar/saving/savable_avatar.h"
#include "foundation/sound/sound_manager.h"
#include "items/model/item_base.h"
#include "items/model/items_container.h"
#include "platform/render/renderer.h"
#include "platform/skeleton/puppet.h"

namespace rozized {

ENGINE_REGISTER(AnimationEventsController);

void AnimationEventsController::Describe(engine::Type<AnimationEventsController>& type) {
    using enum engine::Wiring;
    type.Field("destroyParticle", &AnimationEventsController::destroyParticle);
    type.Field("avatar", &AnimationEventsController::avatar).Wire(Parents).Required();
    type.Field("particles", &AnimationEventsController::particles).Wire(Nearby).Required();
    type.Field("partRenderers", &AnimationEventsController::partRenderers).Wire(Children).Required();
}

void AnimationEventsController::OnCreate() {
    Animations().OnAnimationStopped.Add(this, &AnimationEventsController::OnInterruptedOrFinished);
    // Forced, because there is no definition yet and the unforced call would return at once.
    ResetLayers(nullptr, true);
}

AnimationController& AnimationEventsController::Animations() const { return avatar->GetAnimationController(); }

AvatarItemsController& AnimationEventsController::Hands() const { return avatar->GetItemController(); }

ItemBase* AnimationEventsController::GetItemBase(const AnimationData& data) const {
    return data.GetItemBase(avatar->InstanceID());
}

void AnimationEventsController::OnAnimationBegun(AnimationData& data, engine::Playback& entry, bool skippedIntro) {
    // What this one replaces is still fading out; its music and props must be gone before new ones come.
    TellWaitingActions([&](const AnimationData& old) { return old.TrackName == data.TrackName && &old != &data; });
    Watch(data, entry);
    // The queued clip is watched too, or the end of an intro would count as the end of the
    // definition.
    if (entry.Next()) Watch(data, *entry.Next());

    if (data.AnimationName == AnimationName::PetPetting) PlayPettedAnimation();
    // Bubble animations get their first layer list at the start, without waiting for a clip event.
    if (IsBubbleAnimation(data.AnimationName)) GetAction<EventHandleLayerChange>().HandleLayerChangeEvent(data, 0);
    data.ActivateActionsOnStart(GetItemBase(data), *avatar);
    // The intro clip is not played, so its events have to be raised by hand for their effects to
    // happen.
    if (skippedIntro) FireIntroEvents(&data).Run(this);
}

engine::Routine AnimationEventsController::FireIntroEvents(engine::Ref<AnimationData> data) {
    co_await engine::NextFrame();
    // The definition may have gone during the frame of waiting.
    if (!data) co_return;
    const std::string name = data->MainAnimationName + AnimationController::ANIM_START_PREFIX;
    if (const engine::Clip* intro = Animations().GetPuppet().GetRig().FindClip(name)) {
        // All of the intro's events come in one go, in their stored order, whatever their times in
        // the clip.
        for (const engine::ClipEvent& event : intro->events) OnEventCalled(event.name, *data);
    }
}

void AnimationEventsController::Watch(AnimationData& data, engine::Playback& entry) {
    watched[engine::Ref<const AnimationData>(&data)].push_back(entry.weak_from_this());
    // The handlers hold a reference to the definition, because the playback reports just itself
    // and the event.
    entry.OnEnd.Add(this, [this, held = engine::Ref(&data)](engine::Playback& ended) { OnEntryEnded(*held, ended); });
    entry.OnEvent.Add(this, [this, held = engine::Ref(&data)](engine::Playback&, const engine::ClipEvent& event) {
        OnEventCalled(event.name, *held);
    });
}

void AnimationEventsController::OnEntryEnded(AnimationData& data, const engine::Playback& entry) {
    auto& entries = watched[engine::Ref<const AnimationData>(&data)];
    // Clips that were dropped from the queue are swept out along with the ended one, or the list
    // would never become empty. With an intro and a loop watched, the end of the intro leaves one
    // entry and nothing stops; the end of the loop leaves none.
    std::erase_if(entries, [&](const auto& each) { return each.expired() || each.lock().get() == &entry; });
    if (entries.empty() && !Animations().IsAnimationPlaying(data)) OnAnimationStopped(data);
}

void AnimationEventsController::OnEventCalled(const std::string& eventName, AnimationData& data) {
    if (const auto handler = Handlers().find(eventName); handler != Handlers().end()) {
        handler->second(*this, data);
    } else {
        OnClipEvent.Raise(eventName, data);
    }
    // Sounds are looked at after the dispatch, so an event whose name starts with "SFX" is also
    // offered to the table and to OnClipEvent. A name that matches no AudioClipName plays nothing.
    if (!eventName.starts_with("SFX")) return;
    if (const auto sound = engine::ParseEnum<AudioClipName>(eventName)) {
        SoundManager::PlaySoundSpatial(*sound, avatar->Position());
    }
}

bool AnimationEventsController::CallWhenOver(EventActionBase& action, AnimationData& data) {
    const std::pair wish(&action, engine::Ref(&data));
    // Action and definition count as a pair: one action may wait for two definitions at a time,
    // but not twice for the same one.
    if (std::ranges::count(waitingActions, wish) > 0) return false;
    waitingActions.push_back(wish);
    return true;
}

void AnimationEventsController::TellWaitingActions(const std::function<bool(const AnimationData&)>& isOver) {
    // Goes over a copy, because OnAnimationOver may change the list. Each wish is erased before
    // its action is told, so the action can sign up again from inside the call, and a wish that
    // has been removed meanwhile is passed over.
    for (const auto& wish : std::vector(waitingActions)) {
        if (isOver(*wish.second) && std::erase(waitingActions, wish) > 0) wish.first->OnAnimationOver(*wish.second);
    }
}

// Reached from the AnimationController's event as well as from OnAnimationStopped, so it may run
// twice for one definition. The second run finds the wishes already erased.
void AnimationEventsController::OnInterruptedOrFinished(AnimationData& data) {
    TellWaitingActions([&](const AnimationData& each) { return &each == &data; });
    ResetLayers(&data, false);
    AvatarItemsController::FixItemPositionInHand(GetItemBase(data));
}

void AnimationEventsController::OnAnimationStopped(AnimationData& data) {
    OnInterruptedOrFinished(data);
    if (ItemBase* item = GetItemBase(data)) {
        item->StopParticles();
        data.ActivateActionsOnEnd(item, *avatar);
    }
    particles->StopParticle(data.AnimationName);
    // A clip may have stopped the blink track with "blink_disable".
    Animations().SetBlinkAnimation();
    // When another item animation has already taken over the track, the hands stay as they are for
    // it.
    if (data.TrackName == TrackName::Item && !Animations().IsAnimationPlaying(TrackName::Item)) {
        Hands().EnableRotationFollowing(false);
        Hands().EnableBoneFollowers(true);
    }
}

void AnimationEventsController::ResetLayers(const AnimationData* data, bool force) {
    if (!force && (!data || data->SkeletonPartData.empty() || Hands().HasPet())) return;
    // With 3 parts the orders are 0, 5 and 10, the left hand gets 16 and the right hand 1. The
    // gaps leave room for the right hand between the first two parts.
    for (int i = 0; const auto& part : partRenderers) part->SetSortingOrder(PART_ORDER_STEP * i++);
    Hands().LeftHandSortingGroup().SetSortingOrder(FrontLayer() + 1);
    Hands().RightHandSortingGroup().SetSortingOrder(RIGHT_HAND_LAYER);
}

void AnimationEventsController::DisableLoopForItemAnimation() {
    const engine::PlaybackPtr entry = Animations().GetTrackEntry(TrackName::Item);
    if (!entry) return;
    // Clearing the flag lets the present turn play to its end instead of cutting it off.
    entry->loop = false;
    Animations().AddEndingAnimation(TrackName::Item);
}

void AnimationEventsController::UpdateItemAnimationsSlots() {
    Animations().GetCategoriesController().UpdateItemsSlots();
}

void AnimationEventsController::ShowDestroyParticle() const {
    if (!destroyParticle) return;
    // Switched off first, so that an effect still active from the last time is activated anew.
    destroyParticle->SetActive(false);
    destroyParticle->SetActive(true);
}

void AnimationEventsController::PlayPettedAnimation() {
    const ItemBase* pet = Hands().Pet();
    // Nothing happens without a pet in the hands, or when the pet has no IHeldPet action.
    if (auto* seek = pet ? pet->GetActionOfType<IHeldPet>() : nullptr) seek->GettingPetted();
}

}  // namespace rozized
