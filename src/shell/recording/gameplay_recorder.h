#pragma once

#include "platform/engine.h"

namespace rozized {

// TODO(shell): record a video of the game.
class GameplayRecorder : public engine::Component {
public:
    static bool IsRecording() { return false; }
};

}  // namespace rozized
