/*
 * Takes a gameplay recording from the record button to its end. A press asks for the microphone
 * permission, ChooseSound settles which sound to use, and Record lets a countdown run before the
 * recorder starts. While it films, OnUpdate advances the clock and Blink flashes the indicator.
 * GameplayRecorder holds the recording and paused states, and most steps ask it before they act.
 * An action handed over with the end question waits in actionOnRecordingEnd until ConfirmEnd runs
 * it.
 */
#include "shell/recording/video_recording_manager.h"

#include "dressup/selection_bar/selection_bar_controller.h"
#include "platform/storage/preferences.h"
#include "platform/ui/ui_label.h"
#include "services/storage/saved_data.h"
#include "shell/recording/android_utils.h"
#include "shell/recording/recording_widgets.h"

namespace rozized {
namespace {

// Decides in OnCreate whether the object becomes a persistent singleton or destroys itself.
constexpr bool kRecordingIsOffered = false;
// Reads as 1 until the first recording made with the microphone permitted, and is 0 from then on.
constexpr const char* kFirstTimeKey = "is_first_time_recording_video";

}  // namespace

ENGINE_REGISTER(VideoRecordingManager);

void VideoRecordingManager::Describe(engine::Type<VideoRecordingManager>& type) {
    using Self = VideoRecordingManager;
    type.Field("btnRecord", &Self::btnRecord).Required();
    type.Field("btnStop", &Self::btnStop).Required();
    type.Field("fpsCounter", &Self::fpsCounter).Required();
    type.Field("recordIndicator", &Self::recordIndicator).Required();
    type.Field("recordTimeText", &Self::recordTimeText).Required();
    type.Field("gameplayRecorder", &Self::gameplayRecorder).Wire(engine::Wiring::Children).Required();
    type.Field("timeCounter", &Self::timeCounter).Wire(engine::Wiring::Children).Required();
    type.Field("audioSourcePopup", &Self::audioSourcePopup).Required();
    type.Field("recordingEndPopup", &Self::recordingEndPopup).Required();
    // Content reaches these methods by the names given here, so a renamed string needs the same
    // change there.
    type.Method("OnRecordPressed", &Self::OnRecordPressed);
    type.Method("ChooseSound", &Self::ChooseSound);
    type.Method("Record", &Self::Record);
    type.Method("StopRecording", &Self::StopRecording);
    type.Method("Continue", &Self::Continue);
    type.Method("ConfirmEnd", &Self::ConfirmEnd);
}

void VideoRecordingManager::TryPauseRecording() {
    if (Instance()) Instance()->SetPaused(true);
}

void VideoRecordingManager::TryUnPauseRecording() {
    if (!Instance()) return;
    // A resume is dropped here, not remembered. The handler in OnCreate tries again when the bar
    // reports that it is hidden.
    if (SelectionBarController::IsAvatarSelectionActive())
        return engine::LogInfo("Selection bar is active, recording is paused");
    Instance()->SetPaused(false);
}

// On true the action has been handed to the question, so the caller must not carry it out as well.
bool VideoRecordingManager::TryShowRecordingEndPopup(std::function<void()> action) {
    if (!Instance() || !GameplayRecorder::IsRecording()) {
        action();
        return false;
    }
    Instance()->ShowRecordingEndPopup(std::move(action));
    return true;
}

void VideoRecordingManager::ShowRecordingEndPopup(std::function<void()> action) {
    recordingEndPopup->OpenPopup();
    SetPaused(true);
    // Replaces an action left by an earlier question that ended in Continue, which does not clear
    // it. With the default empty action, confirming only stops the recording.
    actionOnRecordingEnd = std::move(action);
}

void VideoRecordingManager::OnCreate() {
    if (kRecordingIsOffered) {
        // IsInstance is asked only after the base has run, so an object that did not become the
        // instance never subscribes.
        SingletonBehaviour::OnCreate();
        engine::Scenes::MakePersistent(GetEntity());
        // The recording waits while the avatars' bar is up.
        if (IsInstance()) {
            SelectionBarController::OnShown.Add(this, [](bool shown) {
                if (shown) {
                    TryPauseRecording();
                } else {
                    TryUnPauseRecording();
                }
            });
        }
    } else {
        engine::Destroy(GetEntity());
    }
}

void VideoRecordingManager::OnStart() { fpsCounter->SetActive(SavedData::GetInt("fps_enabled") == 1); }

void VideoRecordingManager::OnUpdate() {
    // Only filmed time counts, so the clock resumes after a pause where it stood.
    if (!GameplayRecorder::IsRecording() || GameplayRecorder::IsRecordingPaused()) return;
    recordTime += engine::Time::Delta();
    ShowTime();
}

void VideoRecordingManager::OnRecordPressed() {
    if (SelectionBarController::IsAvatarSelectionActive()) return;
    btnRecord->SetActive(false);
    RestartIndicator();
    AndroidUtils::RequestPermission(AndroidPermission::RECORD_AUDIO);
}

// Without the permission the game's sound is recorded and the first-time flag stays untouched.
// With it, a new installation reads the default 1, stores 0 and records the microphone at once;
// the next time 0 != 1 opens the popup instead.
void VideoRecordingManager::ChooseSound() {
    engine::LogInfo("Start recording");
    gameplayRecorder->GetEntity().SetActive(true);
    if (!AndroidUtils::IsPermitted(AndroidPermission::RECORD_AUDIO)) return Record(RecordedSound::Game);
    if (engine::Preferences::GetInt(kFirstTimeKey, 1) != 1) return audioSourcePopup->OpenPopup();
    engine::Preferences::SetInt(kFirstTimeKey, 0);
    Record(RecordedSound::Microphone);
}

void VideoRecordingManager::Record(RecordedSound sound) {
    if (SelectionBarController::IsAvatarSelectionActive()) return;
    // The recorder starts inside the countdown's action, so the countdown itself is not filmed.
    timeCounter->StartTimer([this, sound] {
        gameplayRecorder->GetEntity().SetActive(true);
        gameplayRecorder->StartRecording(sound);
        btnStop->SetActive(true);
        recordTime = 0;
        // Shows 00:00 at once instead of the last recording's time.
        ShowTime();
        // Has to follow StartRecording, because Blink ends as soon as it finds no recording.
        RestartIndicator();
    });
}

void VideoRecordingManager::StopRecording() {
    // Lets ConfirmEnd call this even if the recording has already ended.
    if (!GameplayRecorder::IsRecording()) return;
    Stop(blinking);
    gameplayRecorder->StopRecording();
    btnRecord->SetActive(true);
    btnStop->SetActive(false);
}

void VideoRecordingManager::ConfirmEnd() {
    StopRecording();
    // The member is emptied before the action runs, so a second confirmation cannot repeat it, and
    // an action that asks a new question keeps the one it stores.
    if (actionOnRecordingEnd) std::exchange(actionOnRecordingEnd, {})();
}

void VideoRecordingManager::SetPaused(bool pause) {
    if (!GetEntity().IsActive() || !GameplayRecorder::IsRecording()) return;
    if (!pause) {
        // A frame later, so that whatever was in the way is not filmed.
        engine::Tween::Delay(this, 0, [this] {
            RestartIndicator();
            gameplayRecorder->SetPaused(false);
        });
        return;
    }
    // OnUpdate leaves the label alone during a pause, so this text stands until the clock is
    // written again.
    recordTimeText->SetText("PAUSED");
    // Blink would give the indicator a new scale at its next step, so it stops before the scale
    // goes to zero.
    Stop(blinking);
    recordIndicator->SetLocalScale(engine::Vec3(0));
    gameplayRecorder->SetPaused(true);
}

void VideoRecordingManager::ShowTime() {
    // Fractions are cut off and minutes do not roll over into hours: 75.9 shows as 01:15 and 3600
    // as 60:00.
    const int seconds = static_cast<int>(recordTime);
    recordTimeText->SetText(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
}

void VideoRecordingManager::RestartIndicator() {
    // Stopping the old routine first keeps two of them from driving the indicator.
    Stop(blinking);
    blinking = Start(Blink());
}

engine::Routine VideoRecordingManager::Blink() {
    while (GameplayRecorder::IsRecording()) {
        co_await engine::Seconds(0.5f);
        // Shown in odd seconds and hidden in even ones: a recordTime of 3.4 gives scale 1, and 4.1
        // gives 0.
        recordIndicator->SetLocalScale(engine::Vec3(static_cast<int>(recordTime) % 2));
    }
}

}  // namespace rozized
