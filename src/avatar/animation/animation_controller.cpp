/*
 * Plays an avatar's animations on parallel tracks and keeps a list of the active ones. A request
 * goes through PlayAnimation, which may treat it as a toggle, clears the tracks that cannot run
 * beside it, and hands over to SetAnimation at once or when the longest outro ends. SetAnimation
 * updates skins, list, indicators and clips in that order. The list and the clips are separate: an
 * outro still plays on its track after its animation has left the list, so removal and emptying
 * are distinct steps throughout.
 */
#include "avatar/animation/animation_controller.h"

#include "avatar/animation/character_drag_animations_controller.h"
#include "avatar/body/avatar_state_controller.h"
#include "avatar/body/outfit.h"
#include "avatar/definitions/animations_data.h"
#include "avatar/hands/avatar_items_controller.h"
#include "foundation/animation/soft_bones_follower.h"
#include "foundation/logging/log.h"
#include "platform/skeleton/puppet.h"

namespace rozized {
namespace {

using engine::PlaybackPtr;

constexpr LogArea kArea = LogArea::AvatarAnimations;

const AnimationsData& Catalogue() { return AnimationsDataManager::GetAnimationsData(); }

/// What takes over when an animation is stopped; `None` for most.
AnimationName FallbackOf(AnimationName name) {
    if (name == AnimationName::PetPetting) return AnimationName::PetHold;
    if (name == AnimationName::ShoppingCartHard) return AnimationName::ItemShoppingCart;
    return AnimationName::None;
}

// A sitting animation ends without an outro even when it loops.
bool PlaysOutro(const AnimationData& data) {
    return data.IsLoopable() && !data.SkipStartEndAnimation() && !IsSittingAnimation(data.AnimationName);
}

}  // namespace

void ActiveAnimationsData::OnAnimationEnd(const AnimationData& data) {
    // Compares addresses, so only an entry started from this very data object counts, and at most
    // one is removed. The overload for a track removes each entry on it.
    const auto entry = std::ranges::find_if(started, [&](const auto& each) { return each.second == &data; });
    if (entry != started.end()) started.erase(entry);
}

void ActiveAnimationsData::OnAnimationEnd(TrackName track) {
    std::erase_if(started, [&](const auto& each) { return each.second->TrackName == track; });
}

ENGINE_REGISTER(AnimationController);

void AnimationController::Describe(engine::Type<AnimationController>& type) {
    using enum engine::Wiring;
    type.Field("skeAnim", &AnimationController::skeAnim).Wire(Self).Required();
    type.Field("savableAvatar", &AnimationController::savableAvatar).Wire(Parents).Required();
    type.Field("attachmentsHandler", &AnimationController::attachmentsHandler).Wire(Nearby).Required();
    type.Field("boneFollower", &AnimationController::boneFollower).Wire(Nearby).Required();
    type.Field("dragAnimationsController", &AnimationController::dragAnimationsController).Wire(Nearby).Required();
    type.Field("avatarItemsController", &AnimationController::avatarItemsController).Wire(Nearby).Required();
    type.Field("animationEventsController", &AnimationController::animationEventsController).Wire(Nearby).Required();
    type.Field("categoriesController", &AnimationController::categoriesController).Wire(Nearby).Required();
    type.Method("Playing", &AnimationController::Playing);
    type.Method("Clips", &AnimationController::Clips);
    type.Method("PrintAllAttachmentsNames", &AnimationController::PrintAllAttachmentsNames);
}

void AnimationController::OnCreate() {
    // Both receivers are called from SetAnimation, after the clips have been put on the track.
    OnAnimationStarted.Add(dragAnimationsController.Get(), &CharacterDragAnimationsController::OnAnimationStarted);
    OnAnimationStarted.Add(attachmentsHandler.Get(), &IOutfit::UpdateFlippedAttachments);
}

void AnimationController::OnStart() { SetBlinkAnimation(); }

PlaybackPtr AnimationController::PlayAnimation(AnimationName name, bool skipStart, bool tryStop) {
    // A bare name is looked up on the item track. For an animation of another track, pass its data
    // to the other overload.
    return PlayAnimation(Catalogue().GetAnimationDataByNameAndTrack(name, TrackName::Item), skipStart, tryStop);
}

// A null result is not necessarily a failure. It also means that the call stopped a running
// animation, that the start waits for an outro, or that the clip was already current.
PlaybackPtr AnimationController::PlayAnimation(AnimationData* data, bool skipStart, bool tryStop, bool skipEnding) {
    if (!data) return nullptr;
    avatarItemsController->TryCacheItem(*data);
    engine::Tween::CancelAll(GetEntity());
    // With `tryStop`, asking for an animation that is already playing stops it, and the request
    // ends there.
    if (tryStop && TryStopActiveAnimation(*data)) return nullptr;
    skins.UpdateMouthSkin(isSocialAnimationPlaying, data->TrackName);
    // `skipEnding` passes over the whole clearing, not just the outros, so incompatible tracks
    // keep what they are playing.
    if (!skipEnding && ClearIncompatibleTracks(*data, skipStart)) return nullptr;
    return SetAnimation(*data, skipStart);
}

// Returns true when the new animation has been put off until an outro completes; the caller must
// then not start it itself. Tracks without an outro are only noted here and emptied later,
// together.
bool AnimationController::ClearIncompatibleTracks(AnimationData& data, bool skipStart) {
    std::vector<TrackName> toEmpty;
    PlaybackPtr longestOutro;
    for (const TrackName track : GetIncompatibleTracks(data.TrackName)) {
        AnimationData* active = GetActiveAnimationData(track);
        if (!active) continue;
        const PlaybackPtr outro = PlaysOutro(*active) ? PlayEndingAnimation(*active) : nullptr;
        if (!outro) {
            toEmpty.push_back(track);
        } else if (!longestOutro || outro->Duration() >= longestOutro->Duration()) {
            longestOutro = outro;
        }
        RemoveAnimation(*active);
    }

    // Holds its own copy of the track list because it may run long after this method has returned.
    // A track that has gained a new animation in the meantime is left alone.
    const auto emptyTracks = [this, toEmpty] {
        for (const TrackName track : toEmpty) {
            if (!IsAnimationPlaying(track)) SetEmptyAnimation(track, 0);
        }
    };
    if (!longestOutro) {
        emptyTracks();
        return false;
    }
    // `data` is captured by reference and must outlive the wait. The track is tested again on
    // completion, since another request may have filled it meanwhile.
    longestOutro->OnComplete.Add(this, [this, emptyTracks, &data, skipStart] {
        emptyTracks();
        if (!IsAnimationPlaying(data.TrackName)) SetAnimation(data, skipStart);
    });
    return true;
}

PlaybackPtr AnimationController::SetAnimation(AnimationData& data, bool skipStart) {
    const TrackName track = data.TrackName;
    skins.ApplyAnimationSkins(data);
    // An emote played over an item animation leaves the choice of mouth to the item track.
    if (track == TrackName::Emote && IsAnimationPlaying(TrackName::Item)) {
        skins.UpdateMouthSkin(isSocialAnimationPlaying, TrackName::Item);
    }
    // The ending has to come before the removal and the new entry below, because it finds the
    // outgoing animation by searching the list for this track. A new emote replaces the old one
    // without an outro.
    if (track != TrackName::Emote) TryPlayEndingAnimation(track);
    if (const AnimationData* previous = GetActiveAnimationData(track)) RemoveAnimation(*previous);
    activeAnimations.push_back(&data);

    categoriesController->OnAnimationStart(data);
    if (track == TrackName::Item) {
        avatarItemsController->TryMoveItemToCorrectHand(data);
        avatarItemsController->EnableRotationFollowing(true);
    }
    if (track != TrackName::Social && !data.IsIncompatibleWith(GetAvatarState())) {
        categoriesController->SetActiveIconPartByID(data.AnimatedBodyPart, true, track);
    }

    const PlaybackPtr entry = track == TrackName::Social ? SetSocialAnimation(data.MainAnimationName)
                                                         : SetMainOrLoopAnimation(data, skipStart);
    // Raised even when no new clip was set, whereas the events controller below is told only when
    // there is an entry to follow.
    OnAnimationStarted.Raise(data);
    if (IsPoseTrack(track, true)) categoriesController->UpdatePoseIndicators();
    if (entry) animationEventsController->OnAnimationBegun(data, *entry, skipStart);
    skeAnim->Advance();
    return entry;
}

PlaybackPtr AnimationController::SetMainOrLoopAnimation(AnimationData& data, bool skipStart) {
    const auto& variants = data.RandomAnimations;
    // A random variant lends only its clip name. Track, looping and the other settings still come
    // from `data`.
    const std::string& name =
        variants.empty() ? data.MainAnimationName : variants[engine::Random::Index(variants.size())]->MainAnimationName;
    if (data.IsLoopable()) {
        // A loopable animation without a loop clip falls through and is played once, after a
        // warning.
        if (HasClip(name + ANIM_LOOP_PREFIX)) return SetLoopAnimation(data, name, skipStart);
        engine::LogWarning("Loopable animation not found: " + name, this);
    }
    const PlaybackPtr entry = SetOneShotAnimation(data.TrackName, name);
    // Emotes are set looping, so they get no completion handler and stay listed until they are
    // stopped or replaced.
    if (entry && !entry->loop) entry->OnComplete.Add(this, [this, &data] { OnOneShotCompleted(data); });
    return entry;
}

PlaybackPtr AnimationController::SetLoopAnimation(const AnimationData& data, const std::string& name, bool skipStart) {
    boneFollower->SetSoftFollow(data.SoftFollow);
    const std::string intro = name + ANIM_START_PREFIX;
    const std::string loop = name + ANIM_LOOP_PREFIX;
    if (skipStart || !HasClip(intro)) {
        // Only PetHold may restart when its loop is already the current clip. Others then get null
        // and play on undisturbed.
        return TrySetAnimation(data.TrackName, loop, true, data.AnimationName == AnimationName::PetHold);
    }
    // Queued rather than set, so that an outro which SetAnimation has just put on the track can
    // finish first.
    if (data.SkipStartEndAnimation()) return AddAnimation(data.TrackName, loop, true);
    // The intro and loop line up behind the track's present clip. The intro is returned, so the
    // events controller follows that part and not the loop.
    const PlaybackPtr first = AddAnimation(data.TrackName, intro, false);
    AddAnimation(data.TrackName, loop, true);
    return first;
}

PlaybackPtr AnimationController::SetOneShotAnimation(TrackName track, const std::string& name) {
    const bool isEmotion = track == TrackName::Emote;
    const bool hasFull = HasClip(name + ANIM_FULL_PREFIX);
    // The full clip is preferred, then the loop clip, then the plain name. If the plain one is
    // missing too, TrySetAnimation logs it and returns null.
    const char* suffix = hasFull ? ANIM_FULL_PREFIX : HasClip(name + ANIM_LOOP_PREFIX) ? ANIM_LOOP_PREFIX : "";
    const PlaybackPtr entry = TrySetAnimation(track, name + suffix, isEmotion);
    if (entry) entry->mixDuration = hasFull || isEmotion ? 0 : ANIM_MIX_DURATION;
    return entry;
}

void AnimationController::OnOneShotCompleted(AnimationData& data) {
    const TrackName track = data.TrackName;
    // Removed first, so that the test below tells whether another animation has taken the track.
    // If one has, its clip and indicator must not be cleared.
    RemoveAnimation(data);
    if (!IsAnimationPlaying(track)) {
        AddEmptyAnimation(track);
        SwitchIndicatorOff(data);
        if (track == TrackName::Item) OnItemAnimationEnd();
        categoriesController->DisableAllIndicators(GetAnimationCategory(track));
    }
    if (track == TrackName::Item) ResetItemSkins();
}

void AnimationController::OnItemAnimationEnd() {
    // While the social animation runs, the mouth remains its own.
    if (!isSocialAnimationPlaying) skins.TryEnableEmoteMouth();
}

void AnimationController::ResetItemSkins() {
    attachmentsHandler->UpdateItemSkins({avatarItemsController->DefaultItemSkinName()}, {});
}

PlaybackPtr AnimationController::SetSocialAnimation(const std::string& name) {
    const PlaybackPtr entry = TrySetAnimation(TrackName::Social, name + ANIM_RANDOM_PREFIX, false);
    if (!entry) return nullptr;
    // Each completed clip starts the next through this same method, so the chain lasts until the
    // track is given something else or a clip cannot be set. The active list keeps the entry it
    // was started with.
    entry->OnComplete.Add(this, [this](engine::Playback& link) {
        SetSocialAnimation(Catalogue().GetRandomSocialAnimationData(link.Name())->MainAnimationName);
    });
    return entry;
}

void AnimationController::TryPlaySocialAnimation() {
    // Flipped before playing, because PlayAnimation passes the flag on when it chooses the mouth
    // skin.
    isSocialAnimationPlaying = !isSocialAnimationPlaying;
    if (isSocialAnimationPlaying) {
        PlayAnimation(Catalogue().SocialAnimationData());
    } else {
        StopAnimation(TrackName::Social);
    }
}

void AnimationController::SetBlinkAnimation() {
    if (GetTrackEntry(TrackName::Blink)) return;
    if (const PlaybackPtr blink = TrySetAnimation(TrackName::Blink, Catalogue().BlinkAnimation, true)) {
        // A random starting point keeps avatars that are created together from blinking in unison.
        blink->SetTime(engine::Random::Range(0.0f, blink->Duration()));
    }
}

void AnimationController::PlayDefaultSitAnimation() {
    AnimationData& sit = Catalogue().DefaultSitAnimation();
    // SitPlayful counts as sitting as well, so it is not replaced by the default pose.
    if (!IsAnimationPlaying(sit) && !IsAnimationPlaying(AnimationName::SitPlayful)) PlayAnimation(&sit, true);
}

PlaybackPtr AnimationController::TrySetAnimation(TrackName track, const std::string& clip, bool loop, bool allowReset) {
    // When the clip is already current, only its loop flag is updated. Null then tells the caller
    // that nothing new began, so it adds no second set of handlers.
    if (const PlaybackPtr current = GetTrackEntry(track); current && current->Name() == clip) {
        current->loop = loop;
        if (!allowReset) return nullptr;
    }
    if (!HasClip(clip)) {
        engine::LogError("Animation not found: " + clip, this);
        return nullptr;
    }
    const PlaybackPtr entry = skeAnim->Tracks().Set(TrackIndex(track), clip, loop);
    Log::MessageFormat(kArea, "SET: {0},  track:{1},  MixDuration:{2},  _loop:{3},  avatar:{4}", clip,
                       Colors::lightGreen, TrackIndex(track), entry->mixDuration, loop, AvatarId());
    // SetAnimation lists the new animation before it gets here, so one that is itself persistent
    // does not receive this handler.
    if (track == TrackName::Item && !loop && !IsPersistentAnimationPlaying()) {
        entry->OnComplete.Add(this, [this] { TryPlayItemPersistentAnimation(nullptr); });
    }
    attachmentsHandler->UpdateFlippedAttachments();
    return entry;
}

// Does not check that the clip exists, unlike TrySetAnimation; callers test with HasClip
// beforehand.
PlaybackPtr AnimationController::AddAnimation(TrackName track, const std::string& clip, bool loop, float delay) {
    const PlaybackPtr entry = skeAnim->Tracks().Add(TrackIndex(track), clip, loop, delay);
    Log::MessageFormat(kArea, "ADD: {0}, MixDuration:{1},  loop:{2},  avatar:{3}", clip, Colors::lightPurple,
                       entry->mixDuration, loop, AvatarId());
    return entry;
}

PlaybackPtr AnimationController::SetEmptyAnimation(TrackName track, float mixDuration) {
    Log::MessageFormat(kArea, "SET EMPTY, avatar:{0} track: {1}", AvatarId(), Colors::lightPurple, track);
    // A negative duration stands for the default mix, while 0 clears the track without blending.
    const PlaybackPtr entry =
        skeAnim->Tracks().SetEmpty(TrackIndex(track), mixDuration < 0 ? ANIM_MIX_DURATION : mixDuration);
    // What the track's animation had moved or swapped would otherwise stay until another animation keys it. Blinking
    // only ever touches the eyes.
    if (track != TrackName::Blink) {
        skeAnim->GetFigure().ResetToSetupPose();
        attachmentsHandler->UpdateFlippedAttachments();
    }
    return entry;
}

void AnimationController::PrintAllAttachmentsNames() const {
    for (const auto& [name, skin] : skeAnim->GetRig().Skins()) {
        Log::Message("Skin name: " + name, Colors::lightPurple, kArea);
        for (const engine::Skin::Entry& entry : skin.Entries()) {
            Log::Message(entry.name + " in skin: " + name, Colors::lightPurple, kArea);
        }
    }
}

PlaybackPtr AnimationController::AddEmptyAnimation(TrackName track) {
    Log::MessageFormat(kArea, "ADD EMPTY, avatar:{0} track: {1}", AvatarId(), Colors::lightPurple, track);
    // Waits behind the track's current clip, where SetEmptyAnimation replaces it at once.
    return skeAnim->Tracks().AddEmpty(TrackIndex(track), ANIM_MIX_DURATION);
}

bool AnimationController::TryStopActiveAnimation(AnimationData& data) {
    const bool seated = GetAvatarState() == AvatarState::Sit;
    if (!IsAnimationPlaying(data)) {
        // An upper-body pose that starts on a seated avatar needs the sitting pose underneath, so
        // that is put back first.
        if (seated && data.TrackName == TrackName::PoseUpper) PlayDefaultSitAnimation();
        return false;
    }
    StopAnimation(data);
    categoriesController->SetActiveIconPartByID(data.AnimatedBodyPart, false, data.TrackName);
    // Stopping a pose leaves its track empty, and a seated avatar would be left without a sitting
    // pose.
    if (seated && IsPoseTrack(data.TrackName, true)) PlayDefaultSitAnimation();
    return true;
}

void AnimationController::StopAnimation(AnimationData& data, bool playEndingAnimation, float mixDuration) {
    // The name is passed along so that an item track now held by a different animation is not
    // stopped by mistake.
    StopAnimation(data.TrackName, playEndingAnimation, mixDuration, data.AnimationName);
    SwitchIndicatorOff(data);
    OnAnimationStopped.Raise(data);
}

void AnimationController::StopAnimation(TrackName track, bool playEndingAnimation, float mixDuration,
                                        AnimationName animationName) {
    AnimationData* active = GetActiveAnimationData(track);
    // Copied before the removal, since the fallback at the end still needs to know what was
    // stopped.
    const AnimationName stopped = active ? active->AnimationName : AnimationName::None;
    const AnimationName fallback = FallbackOf(stopped);
    // An animation with a fallback gets no outro. Stopping PetPetting clears the track and goes
    // straight to PetHold, provided the items controller still allows it.
    const bool playsEnding = playEndingAnimation && fallback == AnimationName::None;
    Log::MessageFormat(kArea, "STOP: {0},  track: {1},  avatar: {2} _playEndingAnimation: {3}", ClipOn(track),
                       Colors::lightRed, track, AvatarId(), playsEnding);

    if (track == TrackName::Item) {
        if (active && animationName != AnimationName::None && animationName != stopped) return;
        if (!playsEnding && animationName == stopped) animationEventsController->ResetLayers(active, false);
        ResetItemSkins();
    }
    // Must run while the animation is still listed, because the outro is found through the list.
    // The removal follows below.
    if (playsEnding) {
        TryPlayEndingAnimation(track);
    } else {
        // `mixDuration` applies to the item track alone; other tracks are cut without a blend.
        SetEmptyAnimation(track, track == TrackName::Item ? mixDuration : 0);
    }
    if (track == TrackName::Emote) skins.OnEmoteAnimationEnd();
    if (track == TrackName::Social) skins.OnSocialAnimationEnd();
    RemoveAnimation(track);
    // Comes after the removal, which would otherwise take the fallback off the list again.
    if (fallback != AnimationName::None && avatarItemsController->IsAnimationAvailable(stopped)) {
        PlayAnimation(fallback, true);
    }
}

void AnimationController::StopAllAnimations(const std::vector<AnimationName>& excluded) {
    const bool seated = GetAvatarState() == AvatarState::Sit;
    // Walks a copy, latest start first, because each stop changes the list itself. The test on the
    // next lines skips what an earlier stop has already ended.
    for (AnimationData* data : AnimationList(activeAnimations.rbegin(), activeAnimations.rend())) {
        const AnimationName name = data->AnimationName;
        if (!IsAnimationPlaying(name) || std::ranges::count(excluded, name) > 0) continue;
        if (seated && name == AnimationName::PoseSit) continue;
        categoriesController->DisableAllCategoriesBodyPartIndicators(data->AnimatedBodyPart);
        StopAnimation(*data, false);
        // Whatever had taken the place of the sitting pose, the avatar is still on its seat.
        if (seated && (data->TrackName == TrackName::PoseLower || data->TrackName == TrackName::PoseBody)) {
            PlayDefaultSitAnimation();
        }
    }
    // The social track is stopped in any case, even if its animation is among the excluded ones.
    isSocialAnimationPlaying = false;
    StopAnimation(TrackName::Social);
    categoriesController->UpdateSocialIndicator();
}

void AnimationController::TryPlayEndingAnimation(TrackName track) {
    AnimationData* active = GetActiveAnimationData(track);
    if (active && PlaysOutro(*active)) {
        PlayEndingAnimation(*active);
    } else {
        // Reached for an empty track as well as for an animation without an outro.
        SetEmptyAnimation(track, 0);
    }
}

// With an outro clip the animation stays listed, and the caller removes it. Without one it is
// removed here, and the entry of the emptied track is returned in place of an outro.
PlaybackPtr AnimationController::PlayEndingAnimation(AnimationData& data) {
    const std::string clip = data.MainAnimationName + ANIM_END_PREFIX;
    if (!HasClip(clip)) {
        RemoveAnimation(data);
        return SetEmptyAnimation(data.TrackName);
    }
    // Restarting is allowed, so an entry comes back even if this outro is already the current
    // clip.
    const PlaybackPtr outro = TrySetAnimation(data.TrackName, clip, false, true);
    animationEventsController->Watch(data, *outro);
    // Clears the track once the outro is over, so its last pose does not remain.
    AddEmptyAnimation(data.TrackName);
    return outro;
}

void AnimationController::AddEndingAnimation(TrackName track) {
    AnimationData* active = GetActiveAnimationData(track);
    if (!active) return;
    // The list holds plain pointers and does not own the data, so `active` can still be used after
    // this.
    RemoveAnimation(*active);
    if (const std::string clip = active->MainAnimationName + ANIM_END_PREFIX; HasClip(clip)) {
        SwitchIndicatorOff(*active);
        // Queued, so the present clip is not cut off as it would be by PlayEndingAnimation.
        animationEventsController->OnAnimationBegun(*active, *AddAnimation(track, clip, false), false);
    }
    AddEmptyAnimation(track);
}

void AnimationController::RemoveAnimation(TrackName track) {
    const auto removed = std::erase_if(activeAnimations, [&](AnimationData* data) { return data->TrackName == track; });
    activeAnimationsData.OnAnimationEnd(track);
    // Only this overload hands the mouth back and refreshes the pose indicators. The one below
    // merely updates the lists, so code that is about to start another animation uses that.
    if (removed > 0 && track == TrackName::Item) OnItemAnimationEnd();
    categoriesController->UpdatePoseIndicators();
}

void AnimationController::RemoveAnimation(const AnimationData& data) {
    // Compares names and not addresses, so every listed entry of that name goes, whatever its
    // track.
    std::erase_if(activeAnimations, [&](AnimationData* each) { return each->AnimationName == data.AnimationName; });
    activeAnimationsData.OnAnimationEnd(data);
}

void AnimationController::SwitchIndicatorOff(AnimationData& data) { categoriesController->SwitchIndicatorOff(data); }

AnimationData* AnimationController::GetActiveAnimationData(TrackName track) const {
    return FindAnimation(activeAnimations, track);
}

PlaybackPtr AnimationController::GetTrackEntry(TrackName track) const {
    return skeAnim->Tracks().Current(TrackIndex(track));
}

PlaybackPtr AnimationController::PlayUnlessPlaying(AnimationData& data) {
    if (!IsAnimationPlaying(data)) PlayAnimation(&data);
    // Returns what the track holds now, not the result of PlayAnimation. While the start waits for
    // an outro, that is not yet the requested clip.
    return GetTrackEntry(data.TrackName);
}

std::string AnimationController::ClipOn(TrackName track) const {
    const PlaybackPtr entry = GetTrackEntry(track);
    return entry ? entry->Name() : "";
}

std::string AnimationController::Playing() const {
    std::vector<std::string> names;
    for (const AnimationData* data : activeAnimations) names.push_back(engine::EnumName(data->AnimationName));
    return names.empty() ? "nothing" : engine::Join(names, " ");
}

std::string AnimationController::Clips() const {
    std::vector<std::string> names;
    // Reads the tracks and not the active list, so blinking and outros that are still running
    // appear here, though Playing may not name them.
    for (const TrackName track : engine::EnumValues<TrackName>()) {
        if (GetTrackEntry(track)) names.push_back(ClipOn(track));
    }
    return engine::Join(names, " ");
}

bool AnimationController::IsPersistentAnimationPlaying() const {
    return std::ranges::any_of(activeAnimations, &AnimationData::PersistOnDrag);
}

bool AnimationController::HasClip(const std::string& name) const { return skeAnim->GetRig().FindClip(name); }

AvatarState AnimationController::GetAvatarState() const { return savableAvatar->GetAvatarStateController().State(); }

std::string AnimationController::AvatarId() const { return savableAvatar->AvatarId(); }

}  // namespace rozized
