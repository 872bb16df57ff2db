#pragma once

#include <vector>

#include "platform/core/math.h"

namespace engine {

class AudioClip;

/// Makes the sources heard. A run with a window opens the sound card. Without either, nothing is decoded or mixed
/// unless somebody records.
class AudioOutput {
public:
    static constexpr int kRecordingRate = 44100;

    /// Scales everything; from 0 to 1.
    static float Volume();
    static void SetVolume(float volume);
    /// That of the main camera.
    static Vec3 ListenerPosition();

    /// From now on, mixes into memory at the pace of the frames, in place of a sound card.
    static void StartRecording();
    /// What has been mixed since the last call: x is the left channel and y the right.
    static std::vector<Vec2> TakeRecording();

private:
    friend class AudioSource;

    struct VoiceSettings {
        float gain;
        float pitch;
        /// From -1 (left) to 1.
        float pan;
        bool loop;
    };

    static bool IsOpen();
    /// 0 when there is no free voice, or the clip is still being decoded.
    static unsigned StartVoice(const AudioClip& clip, float from, const VoiceSettings& settings);
    static void UpdateVoice(unsigned voice, const VoiceSettings& settings);
    // Both take 0 too, and give the voice up.
    static void StopVoice(unsigned voice);
    static void LetRingOut(unsigned voice);
};

}  // namespace engine
