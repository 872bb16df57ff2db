#pragma once

#include "foundation/pools/singleton_behaviour.h"

namespace rozized {

// TODO(shell): the controls of a recording.
class VideoRecordingManager : public SingletonBehaviour<VideoRecordingManager> {
public:
    static void TryPauseRecording() {}
    void ShowRecordingEndPopup() {}
};

}  // namespace rozized
