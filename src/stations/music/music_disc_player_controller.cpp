/*
 * Runs a record player from the state of its click changer: a state other than 0 means playing.
 * State changes lead to StartPlaying or StopPlaying, which drive the turntable animation and ask
 * MusicObjectsController to start or stop the disc's clip. Placing or removing a disc works by
 * setting the state, so taps and discs share one path. started stays false until OnStart has found
 * its references, and the enable and disable handlers do nothing before that.
 */
#include "stations/music/music_disc_player_controller.h"

#include "actions/markers/marker_actions.h"
#include "actions/tap/click_action_state_changer.h"
#include "foundation/animation/animations_controller.h"
#include "foundation/logging/log.h"
#include "items/model/item_base.h"
#include "items/model/items_container.h"
#include "stations/music/music_objects_controller.h"

namespace rozized {

ENGINE_REGISTER(MusicDiscPlayerController);

void MusicDiscPlayerController::Describe(engine::Type<MusicDiscPlayerController>& type) {
    using Self = MusicDiscPlayerController;
    type.Field("selfItem", &Self::selfItem).Wire(engine::Wiring::Parents);
    type.Field("animController", &Self::animController).Wire(engine::Wiring::Children).Required();
    type.Field("container", &Self::container).Required();
    type.Field("stateChanger", &Self::stateChanger).Wire(engine::Wiring::Nearby).Required();
    type.Field("playStartAnim", &Self::playStartAnim);
    type.Field("playLoopAnim", &Self::playLoopAnim);
    type.Field("playStopAnim", &Self::playStopAnim);
    type.Method("IsPlaying", &Self::IsPlaying);
}

bool MusicDiscPlayerController::IsPlaying() const { return stateChanger && stateChanger->CurrentState() != 0; }

void MusicDiscPlayerController::OnStart() {
    // Content that leaves these out has been reported by the content check; such a player stays silent.
    if (!stateChanger || !container || !animController) return;
    started = true;
    stateChanger->OnClickStateChanged.Add(this, &MusicDiscPlayerController::OnStateChanged);
    container->OnItemRemoved.Add(this, &MusicDiscPlayerController::OnDiscRemoved);
    container->OnItemPlacedViaSave.Add(this, &MusicDiscPlayerController::OnDiscPlaced);
    if (MusicObjectsController* music = MusicObjectsController::Instance()) music->AddMusicDiscPlayer(*this);
    // The changer may already be on before the subscription above, so that state is picked up
    // here, straight in the loop animation.
    if (IsPlaying()) StartPlaying(true);
}

void MusicDiscPlayerController::OnDestroy() {
    if (MusicObjectsController* music = MusicObjectsController::Instance()) music->RemoveMusicDiscPlayer(*this);
}

void MusicDiscPlayerController::OnEnable() {
    if (started && IsPlaying()) StartPlaying();
}

void MusicDiscPlayerController::OnDisable() {
    if (started && IsPlaying()) StopPlaying();
}

void MusicDiscPlayerController::TurnOffMusicDiscPlayer() {
    // Going through the changer, not StopPlaying directly, keeps the shown state and the sound in
    // step.
    if (started && stateChanger->CurrentState() != 0) stateChanger->SetClickState(0, true);
}

void MusicDiscPlayerController::OnStateChanged(int state, bool playerClicked) {
    if (state != 0) {
        // A change that no player made is a state being shown again, so it skips the start
        // animation.
        StartPlaying(!playerClicked);
    } else {
        StopPlaying();
    }
}

void MusicDiscPlayerController::OnDiscPlaced(ItemBase&, bool onSceneStart) {
    // A disc put on at scene start leaves the state alone; one placed later switches the player
    // on.
    if (!onSceneStart) stateChanger->SetClickState(1, true);
}

void MusicDiscPlayerController::OnDiscRemoved(ItemBase& disc) {
    stateChanger->SetClickState(0, true);
    // The removed disc is passed on because the container may no longer hold it, and its clip name
    // is needed to stop the music. If the state change above has already stopped it, this second
    // stop finds playingCustomMusic cleared and returns.
    StopPlaying(&disc);
}

void MusicDiscPlayerController::StartPlaying(bool atOnce) {
    if (!container->HasItemsInside()) {
        // Without a disc the player goes back to state 0 instead of looking switched on.
        stateChanger->SetClickState(0, true);
        return;
    }
    ItemBase* disc = container->GetItems().front();
    const auto* music = disc ? disc->GetActionOfType<ActionMusicDisc>() : nullptr;
    if (!music || music->SoundtrackClipName() == AudioClipName::None) {
        Log::Message("Vinyl disc doesn't have audio clip name set!");
        return;
    }
    if (MusicObjectsController* objects = MusicObjectsController::Instance())
        objects->PlayCustomSoundtrack(*this, music->SoundtrackClipName());
    // A state shown again from the saved data is already playing: the turntable turns without its start.
    if (atOnce) {
        animController->SetAnimation(playLoopAnim, 1).SetLoop();
        return;
    }
    // The loop is started from the completion callback, so the start animation plays through
    // first.
    animController->SetAnimation(playStartAnim, 1).SetOnComplete(this, [this] {
        animController->SetAnimation(playLoopAnim, 1).SetLoop();
    });
}

void MusicDiscPlayerController::StopPlaying(ItemBase* removed) {
    const std::string shown = animController->GetAnimationName(1);
    // The stop animation follows only the start or the loop. A repeated call, or one on a player
    // at rest, does not play it again.
    if (shown == playLoopAnim || shown == playStartAnim) animController->SetAnimation(playStopAnim, 1);
    // Prefers the disc handed in, then the one still in the container. With neither, only the
    // animation has been handled.
    ItemBase* disc = removed ? removed : (container->HasItemsInside() ? container->GetItems().front().Get() : nullptr);
    if (!disc) return;
    if (const auto* music = disc->GetActionOfType<ActionMusicDisc>()) {
        if (MusicObjectsController* objects = MusicObjectsController::Instance())
            objects->StopCustomSoundtrack(music->SoundtrackClipName());
    }
}

}  // namespace rozized
