#pragma once

#include "foundation/sound/audio_source_controller.h"
#include "platform/engine.h"

namespace rozized {

enum class AnimationName;
enum class AudioClipName;

/// The music of the instruments that avatars play, kept in step for the whole run: a loop that starts joins the ones
/// already playing at their furthest position.
class MusicInstrumentController {
public:
    struct ActiveInstrument {
        std::string AvatarID;
        AudioSourceController AudioSourceController;
        AudioClipName AudioClipName;
    };

    static void StartPlayingInstrument(const std::string& avatarID, AnimationName instrumentAnimName,
                                       engine::Entity& audioSourceParent);
    static void StopPlayingInstrument(const std::string& avatarID);
    static const std::vector<ActiveInstrument>& CurrentlyPlaying() { return currPlayingInstruments; }
    /// Where a new loop of a clip of `length` seconds starts, joining loops that have reached `furthest`.
    static float JoinPosition(float furthest, float length);

private:
    static inline std::vector<ActiveInstrument> currPlayingInstruments;
};

}  // namespace rozized
