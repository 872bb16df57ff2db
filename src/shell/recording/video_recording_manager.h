#pragma once

#include "foundation/pools/singleton_behaviour.h"

namespace rozized {

// TODO(shell): the controls of a recording.
class VideoRecordingManager : public SingletonBehaviour<VideoRecordingManager> {
public:
    static void TryPauseRecording() {}
    static void TryUnPauseRecording() {}
    void ShowRecordingEndPopup() {}
};

}  // namespace rozized
