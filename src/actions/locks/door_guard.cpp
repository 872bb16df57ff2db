/*
 * Blocks a door and answers taps on it with a shake and a sound while it is locked. SetDoorLocked
 * switches both together, and lockedTap remembers the one listener that has to go when the state
 * changes.
 */
#include "actions/locks/door_guard.h"

#include "actions/tap/click_action_state_changer.h"
#include "foundation/effects/shake_effect.h"
#include "foundation/sound/sound_manager.h"
#include "items/model/click_handler.h"

namespace rozized {

using namespace engine;

void DoorGuard::Describe(Type<DoorGuard>& type) {
    type.Field("doorStateChanger", &DoorGuard::doorStateChanger).Wire(Wiring::Nearby).Required();
    type.Field("clickHandler", &DoorGuard::clickHandler).Wire(Wiring::Nearby).Required();
    type.Field("doorShakeEffect", &DoorGuard::doorShakeEffect).Wire(Wiring::Nearby);
    type.Field("lockedAudioClip", &DoorGuard::lockedAudioClip);
}

void DoorGuard::SetDoorLocked(Component& lock, bool locked) {
    doorStateChanger->SetBlockInteraction(locked);
    // The old listener is removed even when locking again. Locking twice in a row therefore leaves
    // one listener, and a tap shakes the door once, not twice.
    clickHandler->OnClick.Remove(std::exchange(lockedTap, ListenerId::None));
    if (!locked) return;
    // The listener belongs to the lock component, which also sets where the sound is heard. The
    // lambda holds both objects by address, so neither may go away while it is registered.
    lockedTap = clickHandler->OnClick.Add(lock, [this, &lock] {
        ShakeDoor();
        SoundManager::PlaySoundSpatial(lockedAudioClip, lock.Position());
    });
}

void DoorGuard::ShakeDoor() {
    if (doorShakeEffect) doorShakeEffect->PlayShakeEffect();
}

}  // namespace rozized
