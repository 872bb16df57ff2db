#pragma once

#include "actions/locks/lockable.h"
#include "foundation/sound/audio_clip_name.h"
#include "rooms/doors/door_scene_load_controller.h"

namespace engine {
class SpriteRenderer;
}

namespace rozized {

class ShakeEffect;

/// A door that leads nowhere while it is locked; a tap then rattles it, when it is given a shake and a sound, so that a
/// child who cannot read the log still sees why nothing happens. The card receiver beside it locks it, and saves that.
class LockedDoorSceneLoadController : public DoorSceneLoadController, public ILockable {
public:
    static constexpr float CLOSE_DOORS_AFTER_DELAY = 5;

    static void Describe(engine::Type<LockedDoorSceneLoadController>& type);

    void StartSceneLoadingSequence() override;
    void PlayDoorOpenAnimation(bool playDoorSound) override;

    bool IsLocked() const override { return isLocked; }
    void Unlock() override;
    void UnlockViaSave() override { SetLocked(false); }
    void Lock() override { SetLocked(true); }

private:
    void SetLocked(bool locked);

    engine::Ref<engine::SpriteRenderer> lockSr;
    engine::Color lockedColor{1, 0, 0};
    engine::Color unlockedColor{0, 1, 0};
    engine::Ref<ShakeEffect> lockedShake;
    AudioClipName lockedAudioClip{};

    bool isLocked = false;
    engine::Tween delayedClose;
};

}  // namespace rozized
