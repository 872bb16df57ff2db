#pragma once

#include "foundation/sound/audio_clip_name.h"
#include "platform/engine.h"

namespace rozized {

class ClickActionStateChanger;
class ClickHandler;
class ShakeEffect;

/// The part of a lock that keeps a door shut: a tap then shakes the door and rattles, instead of opening it.
class DoorGuard {
public:
    static void Describe(engine::Type<DoorGuard>& type);

protected:
    /// `lock` is the component that this is part of. Locking twice is the same as locking once.
    void SetDoorLocked(engine::Component& lock, bool locked);
    void ShakeDoor();

    engine::Ref<ClickActionStateChanger> doorStateChanger;

private:
    engine::Ref<ClickHandler> clickHandler;
    engine::Ref<ShakeEffect> doorShakeEffect;
    AudioClipName lockedAudioClip{};
    engine::ListenerId lockedTap{};
};

}  // namespace rozized
