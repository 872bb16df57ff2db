/*
 * Adds a lock to a scene door by gating two virtual entry points of the base, loading and opening,
 * while closing stays ungated. Unlock opens the door for a limited time; unlocking from a save
 * changes just the flag and the lock's colour.
 */
#include "rooms/doors/locked_door_scene_load_controller.h"

#include "foundation/effects/shake_effect.h"
#include "foundation/logging/log.h"
#include "foundation/sound/sound_manager.h"
#include "platform/render/sprite_renderer.h"

namespace rozized {

ENGINE_REGISTER(LockedDoorSceneLoadController);

void LockedDoorSceneLoadController::Describe(engine::Type<LockedDoorSceneLoadController>& type) {
    type.Base<DoorSceneLoadController>();
    type.Field("lockSr", &LockedDoorSceneLoadController::lockSr).Required();
    type.Field("lockedColor", &LockedDoorSceneLoadController::lockedColor);
    type.Field("unlockedColor", &LockedDoorSceneLoadController::unlockedColor);
    type.Field("lockedShake", &LockedDoorSceneLoadController::lockedShake);
    type.Field("lockedAudioClip", &LockedDoorSceneLoadController::lockedAudioClip);
    type.Method("IsLocked", &LockedDoorSceneLoadController::IsLocked);
}

void LockedDoorSceneLoadController::StartSceneLoadingSequence() {
    // A refused tap does not use up the base's one-time guard, so the door still loads on the
    // first tap after it is unlocked.
    if (!isLocked) return DoorSceneLoadController::StartSceneLoadingSequence();
    Log::Message("Door is locked!", Colors::lightRed);
    if (lockedShake) lockedShake->PlayShakeEffect();
    SoundManager::PlaySoundSpatial(lockedAudioClip, Position());
}

void LockedDoorSceneLoadController::PlayDoorOpenAnimation(bool) {
    if (!isLocked) DoorSceneLoadController::PlayDoorOpenAnimation(true);
}

void LockedDoorSceneLoadController::Unlock() {
    SetLocked(false);
    // Needs the flag cleared first, since opening does nothing while locked. Unlocking again
    // within the five seconds cancels the pending close and starts the wait anew.
    PlayDoorOpenAnimation(true);
    delayedClose.Cancel();
    delayedClose = engine::Tween::Delay(this, CLOSE_DOORS_AFTER_DELAY, [this] { PlayDoorCloseAnimation(true); });
}

void LockedDoorSceneLoadController::SetLocked(bool locked) {
    isLocked = locked;
    lockSr->SetColor(locked ? lockedColor : unlockedColor);
}

}  // namespace rozized
