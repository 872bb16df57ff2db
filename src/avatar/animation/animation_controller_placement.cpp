// What becomes of an avatar's animations when it is lifted and put down.

#include "avatar/animation/animation_controller.h"
#include "avatar/animation/character_drag_animations_controller.h"
#include "avatar/animation/checkout_belt.h"
#include "avatar/body/avatar_state_controller.h"
#include "avatar/body/outfit.h"
#include "avatar/hands/avatar_items_controller.h"
#include "foundation/logging/log.h"
#include "items/avatars/animation_settings.h"
#include "items/model/item_base.h"
#include "items/placement/placement_reaction_data.h"
#include "platform/skeleton/puppet.h"

namespace rozized {

// An avatar that is enabled inside a container while it has a pet goes back to holding it,
// starting with the loop and without the intro. The check before PlayAnimation is needed because
// its default `tryStop` would stop a PetHold that is already active.
void AnimationController::OnEnable() {
    if (!CharacterDragAnimationsController::IsAvatarInsideContainer(GetEntity())) return;
    if (!avatarItemsController->HasPet()) return;
    if (!IsAnimationPlaying(AnimationName::PetHold)) PlayAnimation(AnimationName::PetHold, true);
    avatarItemsController->PlayPetHoldAnimation();
}

void AnimationController::OnDragStart() {
    using enum TrackName;
    // A sitting avatar loses its sit pose for good. SetTrackEmpty forgets both definitions, so the
    // PauseAnimation calls below find nothing on these tracks and the pose is not resumed after
    // the drag.
    if (GetAvatarState() == AvatarState::Sit) {
        SetTrackEmpty(PoseBody);
        SetTrackEmpty(PoseLower);
    }
    // A persistent animation exempts all four tracks from pausing, but only after the sit pose has
    // been cleared.
    if (IsPersistentAnimationPlaying()) return;
    for (const TrackName track : {Item, PoseBody, PoseLower, PoseUpper}) PauseAnimation(track);
}

// Cuts the track with no mix and no outro, and raises no event. A caller whose listeners must hear
// of the stop raises OnAnimationStopped itself, as PauseAnimation does.
void AnimationController::SetTrackEmpty(TrackName track) {
    Log::MessageFormat(LogArea::AvatarAnimations, "Setting empty animation on track: {0}", track, Colors::lightPurple);
    skeAnim->Tracks().SetEmpty(TrackIndex(track), 0);
    RemoveAnimation(track);
}

void AnimationController::PauseAnimation(TrackName track) {
    Log::MessageFormat(LogArea::AvatarAnimations, "PAUSE: {0},  avatar: {1}", track, Colors::lightRed, AvatarId());
    // Fetched before SetTrackEmpty, which makes the controller forget the track's definition. An
    // idle track ends here, so nothing is listed as paused and no event is raised.
    AnimationData* data = GetActiveAnimationData(track);
    if (!data) return;
    if (track == TrackName::Item) {
        attachmentsHandler->AddItemSkin(IOutfit::DEFAULT_ITEM_SKIN, true, data->SkinNames);
    }
    pausedAnimations.push_back(data);
    SetTrackEmpty(track);
    OnAnimationStopped.Raise(*data);
}

void AnimationController::TryUnPauseAnimations() {
    const AvatarState state = GetAvatarState();
    // In these two states the paused list is left untouched, so a later call can still resume it.
    if (state == AvatarState::AvatarSelection || state == AvatarState::CheckoutConveyer) return;
    const auto movesAll = [](const AnimationData* data) { return data->AnimatedBodyPart == AnimatedBodyPart::Full; };
    // Both flags describe the whole list, so they are worked out before the loop empties it.
    const bool itemPaused = FindAnimation(pausedAnimations, TrackName::Item);
    const bool wholeBodyPaused = std::ranges::any_of(pausedAnimations, movesAll);

    // The list is moved out first because the loop may push definitions back into
    // `pausedAnimations`. Those that do not suit the present state wait there for the next call;
    // the others are resumed or dropped.
    for (AnimationData* data : std::exchange(pausedAnimations, {})) {
        // A paused full-body animation replaces the partial poses. With a Full one on PoseBody and
        // a Lower one on PoseLower, the Lower one is dropped.
        if (wholeBodyPaused && IsPoseTrack(data->TrackName, true) && !movesAll(data)) continue;
        if (IsAnimationPlaying(*data)) continue;
        if (data->IsIncompatibleWith(state)) {
            pausedAnimations.push_back(data);
            continue;
        }
        // While an item animation is paused or active, PoseBody is dropped, and any other
        // definition returns only if GetActiveItem finds an item for its name. The item animation
        // itself must pass this test too.
        if (itemPaused || IsAnimationPlaying(TrackName::Item)) {
            if (data->TrackName == TrackName::PoseBody) continue;
            if (!avatarItemsController->GetActiveItem(data->AnimationName)) continue;
        }
        SetAnimation(*data);
        if (data->TrackName == TrackName::Item) skins.UpdateMouthSkin(isSocialAnimationPlaying, TrackName::Item);
    }
}

bool AnimationController::IsLowerPartAnimationPaused() const {
    return FindAnimation(pausedAnimations, TrackName::PoseLower);
}

// Sets the state, then takes one path: restore silently, clear for selection, play the placement's
// own animations, or land and resume what the drag paused.
void AnimationController::OnItemPlaced(const PlacementReactionData& data, bool onSceneStart) {
    savableAvatar->GetAvatarStateController().SetAvatarState(data.CharacterState);
    const AnimationList wanted(data.AnimationsData.begin(), data.AnimationsData.end());
    if (!wanted.empty()) {
        AnimationList withItem = wanted;
        // Works on a copy because `wanted` is still needed whole below. If no definition uses the
        // Item track, an empty list is stored and replaces the previous one.
        std::erase_if(withItem, [](const AnimationData* each) { return each->TrackName != TrackName::Item; });
        avatarItemsController->SetPlacementAnimationData(std::move(withItem));
    }
    if (onSceneStart) return;

    dragAnimationsController->SetCurrentDragAnimation(DragAnimationName::None);
    if (data.CharacterState == AvatarState::AvatarSelection) {
        pausedAnimations.clear();
        return StopAllAnimations({AnimationName::ItemShoppingCart, AnimationName::PetHold, AnimationName::PetPetting});
    }
    // Returns before the stored list is cleared at the end, so TryPlayPlacementAnimation can use
    // it later.
    if (!wanted.empty()) return PlayPlacementAnimations(wanted);

    // A fall of 1.5 plays DragDrop, while one of 1.0 goes straight to resuming. A paused lower
    // pose also rules out the drop, whatever the height. The drop branch leaves the paused
    // definitions listed.
    if (data.FallDistance > MIN_FALL_DISTANCE && !IsLowerPartAnimationPaused()) {
        dragAnimationsController->PlayDragAnimation(DragAnimationName::DragDrop);
    } else {
        // The lower track is cut without its outro before anything is resumed.
        StopAnimation(TrackName::PoseLower, false);
        StopAnimation(TrackName::Dragging);
        TryUnPauseAnimations();
    }
    avatarItemsController->SetPlacementAnimationData({});
}

void AnimationController::PlayPlacementAnimations(const AnimationList& animations) {
    for (AnimationData* data : animations) {
        if (!IsAnimationPlaying(*data)) {
            StopAnimation(TrackName::Dragging);
            if (const engine::PlaybackPtr entry = SetAnimation(*data)) {
                // What the drag paused returns only when the placement clip completes. Without a
                // playback there is nothing to wait on, and no handler is added.
                entry->OnComplete.Add(this, &AnimationController::TryUnPauseAnimations);
            }
        }
        // Also reached for a definition that was playing already. Only a Lower animation leaves
        // the hands holding their items.
        if (data->AnimatedBodyPart != AnimatedBodyPart::Lower) avatarItemsController->DropHeldItems();
    }
}

// Plays just the first stored definition, from its loop. A pet in the hands prevents it, as the
// animation could otherwise make the avatar drop what it holds.
void AnimationController::TryPlayPlacementAnimation() {
    const AnimationList& stored = avatarItemsController->PlacementAnimationData();
    if (GetAvatarState() == AvatarState::AvatarSelection || avatarItemsController->HasPet() || stored.empty()) return;
    AnimationData* data = stored.front();
    if (IsAnimationPlaying(*data)) return;
    if (data->AnimatedBodyPart != AnimatedBodyPart::Lower) avatarItemsController->DropHeldItems();
    PlayAnimation(data, true);
}

AnimationData* AnimationController::GetPersistentAnimationData() const {
    for (ItemBase* item : avatarItemsController->GetHeldItems()) {
        if (auto* data = AvatarItemsController::FindAnimationWithSetting<AnimationSettingPersistOnDrag>(*item)) {
            return data;
        }
    }
    return nullptr;
}

// `current` is the definition not to be started again, and may be null. The result is true once
// the animation has been requested, even if PlayAnimation returns null.
bool AnimationController::TryPlayItemPersistentAnimation(const AnimationData* current) {
    AnimationData* data = GetPersistentAnimationData();
    if (!data || IsAnimationPlaying(*data) || (current && current->AnimationName == data->AnimationName)) return false;
    if (data->AnimationName == AnimationName::PetHold && !avatarItemsController->HasPet()) return false;
    // The arguments skip the intro, never toggle the animation off, and do not wait for the outros
    // of other tracks.
    if (const engine::PlaybackPtr entry = PlayAnimation(data, true, false, true))
        entry->mixDuration = ANIM_MIX_DURATION;
    return true;
}

bool AnimationController::AvatarHandsAreBlocked() const {
    const ICheckoutBelt* conveyer = ICheckoutBelt::Current();
    // Any one of these conditions is enough. The belt counts only in the CheckoutConveyer state,
    // and is tested for null before it is asked whether it is active.
    return IsAnimationPlaying(AnimationName::ItemCheckoutConveyor) ||
           IsPlayingAnimationOfType<AnimationSettingBlockPlacementsWhileAnimationIsPlaying>() ||
           avatarItemsController->HasSettingOfType<AnimationSettingBlockHandsPlacements>() ||
           (GetAvatarState() == AvatarState::CheckoutConveyer && conveyer && conveyer->IsConveyerActive()) ||
           avatarItemsController->HoldingItemWithTwoHands();
}

}  // namespace rozized
