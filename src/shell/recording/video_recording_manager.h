#pragma once

#include "platform/scene/singleton_behaviour.h"
#include "shell/recording/gameplay_recorder.h"

namespace engine {
class UiLabel;
}

namespace rozized {

class PopupBase;
class TimeCounter;

/// The buttons, the clock and the questions around a recording. Recording is switched off in this version: the manager
/// removes its object when it is created, so there is never an instance and the static calls do nothing.
class VideoRecordingManager : public engine::SingletonBehaviour<VideoRecordingManager> {
public:
    static void Describe(engine::Type<VideoRecordingManager>& type);

    static void TryPauseRecording();
    static void TryUnPauseRecording();
    /// Asks whether to end the recording, and runs the action if the player agrees. With no recording it runs the
    /// action at once and answers false.
    static bool TryShowRecordingEndPopup(std::function<void()> action);
    void ShowRecordingEndPopup(std::function<void()> action = {});

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    // Bound in content.
    void OnRecordPressed();
    void ChooseSound();
    void Record(RecordedSound sound);
    void StopRecording();
    void Continue() { TryUnPauseRecording(); }
    void ConfirmEnd();

    void SetPaused(bool pause);
    void ShowTime();
    void RestartIndicator();
    engine::Routine Blink();

    engine::Ref<engine::Entity> btnRecord;
    engine::Ref<engine::Entity> btnStop;
    engine::Ref<engine::Entity> fpsCounter;
    engine::Ref<engine::Entity> recordIndicator;
    engine::Ref<engine::UiLabel> recordTimeText;
    engine::Ref<GameplayRecorder> gameplayRecorder;
    engine::Ref<TimeCounter> timeCounter;
    engine::Ref<PopupBase> audioSourcePopup;
    engine::Ref<PopupBase> recordingEndPopup;

    float recordTime = 0;
    engine::RoutineHandle blinking;
    std::function<void()> actionOnRecordingEnd;
};

}  // namespace rozized
