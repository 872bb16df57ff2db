#pragma once

#include "items/avatars/animation_vocabulary.h"
#include "platform/core/event.h"

namespace rozized {

/// Whether an avatar stands, sits, is dragged or rests in the selection bar.
class AvatarStateController {
public:
    AvatarState State() const { return currentAvatarState; }
    /// Raises OnStateChanged even when the state stays the same.
    void SetAvatarState(AvatarState state) {
        currentAvatarState = state;
        OnStateChanged.Raise(state);
    }

    engine::Event<AvatarState> OnStateChanged;

private:
    AvatarState currentAvatarState = AvatarState::Idle;
};

}  // namespace rozized
