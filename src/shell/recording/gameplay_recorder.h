#pragma once

#include "platform/engine.h"

namespace engine {
class Camera;
}

namespace rozized {

enum class RecordedSound { None, Game, Microphone };

/// Films the game with a second camera and hands the frames and the sound to the platform's movie writer.
class GameplayRecorder : public engine::Component {
public:
    static void Describe(engine::Type<GameplayRecorder>& type);

    static bool IsRecording() { return recording; }
    static bool IsRecordingPaused() { return paused; }
    static bool IsMicrophoneRecording() { return recording && sound == RecordedSound::Microphone; }
    bool IsTextureValid() const;

    /// Does nothing while recording.
    void StartRecording(RecordedSound source);
    void StopRecording();
    /// The movie goes on without a gap.
    void SetPaused(bool pause);

    // For a platform that can tap its sound to call, on the main thread. What is left in the buffer is what is heard.
    void FilterGameSound(std::span<float> samples);
    void FilterMicrophoneSound(std::span<float> samples);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void PrepareTexture();
    void WriteFrame();
    void WriteSound(std::span<const float> samples);
    /// The movie's time now, in microseconds; null unless that is later than `last`, which it then becomes.
    std::optional<std::int64_t> NextStamp(std::int64_t& last) const;

    engine::Ref<engine::Camera> renderCamera;
    engine::Ref<engine::Entity> videoRecordedPopup;
    std::string cachePath;
    std::int64_t lastAudioTime = 0;
    std::int64_t lastVideoTime = 0;
    float startTime = 0;
    float pauseStartTime = 0;
    /// Game sound that waits to be mixed into the microphone's.
    std::vector<float> sceneAudioData;

    static inline bool recording = false;
    static inline bool paused = false;
    static inline RecordedSound sound = RecordedSound::None;
};

}  // namespace rozized
