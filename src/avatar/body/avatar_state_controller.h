#pragma once

#include <string>

#include "items/avatars/animation_vocabulary.h"
#include "platform/core/event.h"

namespace rozized {

class AvatarParticlesController;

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

/// The avatar's saved form, as its body and its animations ask what the avatar is doing and who it is. The saved form
/// answers.
class IAvatarState {
public:
    virtual ~IAvatarState() = default;

    virtual AvatarStateController& GetAvatarStateController() = 0;
    /// The id of its record.
    virtual std::string AvatarId() const = 0;
    virtual AvatarParticlesController& GetParticlesController() const = 0;
};

}  // namespace rozized
