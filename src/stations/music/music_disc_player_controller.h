#pragma once

#include "platform/engine.h"

namespace rozized {

// TODO(stations): the record player.
class MusicDiscPlayerController : public engine::Component {
public:
    void TurnOffMusicDiscPlayer() {}
};

}  // namespace rozized
