#pragma once

#include "platform/engine.h"

namespace rozized {

enum class AnimationName;

// TODO(rooms): play the instruments' music in step.
class MusicInstrumentController {
public:
    static void StartPlayingInstrument(const std::string&, AnimationName, engine::Entity&) {}
    static void StopPlayingInstrument(const std::string&) {}
};

}  // namespace rozized
