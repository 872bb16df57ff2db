/*
 * Carries a request for a scene through to the loaded scene. The LoadScene overloads deal with a
 * running recording and check that the scene exists; LoadSceneInternal then records the scene
 * being left, saves and starts the load, directly or once the cover is up. OnSceneLoaded reports
 * the entry, lifts the cover and tells the listeners, who can still read the scene just left from
 * previousScene.
 */
#include "shell/scenes/scenes_management.h"

#include "analytics/events/zent_beacon_wrapper.h"
#include "foundation/helpers/collection_extensions.h"
#include "foundation/helpers/tween_helper.h"
#include "foundation/scenes/active_scene.h"
#include "items/saving/savable_items_manager.h"
#include "services/beacon/zent_beacon.h"
#include "shell/recording/gameplay_recorder.h"
#include "shell/recording/video_recording_manager.h"
#include "shell/scenes/loading_screen.h"
#include "stations/photos/photo_security_camera_controller.h"

namespace rozized {

using namespace engine;

namespace {

/// Pauses a running recording, or offers to end it when the scene cannot be recorded.
bool IsRecordingBlocking(SceneNames scene) {
    // True means that the request is dropped, not queued. The question is given no action, so
    // confirming it ends the recording without loading the scene.
    if (!GameplayRecorder::IsRecording()) return false;
    if (BlockRecording(scene)) {
        VideoRecordingManager::Instance()->ShowRecordingEndPopup();
        return true;
    }
    VideoRecordingManager::TryPauseRecording();
    return false;
}

/// A cover that rose for a scene that is not there would never lift.
bool CheckExists(const std::string& sceneName) {
    if (!Scenes::Exists(sceneName)) LogError("There is no scene '" + sceneName + "'");
    return Scenes::Exists(sceneName);
}

}  // namespace

ENGINE_REGISTER(ScenesManagement);

void ScenesManagement::Describe(Type<ScenesManagement>& type) {
    using Self = ScenesManagement;
    type.ExecutionOrder(-500);
    type.Field("loadingScreenController", &Self::loadingScreenController).Wire(Wiring::Children).Required();
}

void ScenesManagement::OnCreate() {
    SingletonBehaviour::OnCreate();
    if (!IsInstance()) return;
    Scenes::MakePersistent(GetEntity());
    Answer(*this);
}

void ScenesManagement::OnStart() {
    if (!IsInstance()) return;
    Scenes::OnLoaded.Add(this, &ScenesManagement::OnSceneLoaded);
    // The scene already open at the start gets its enter event here.
    SendSceneEnterEvent();
}

void ScenesManagement::LoadScene(const std::string& sceneName) {
    const std::optional<SceneNames> scene = ParseEnum<SceneNames>(sceneName);
    // A name outside the enum skips the recording check and goes straight to the existence check.
    if (!scene || !IsRecordingBlocking(*scene)) FadeInSceneLoad(sceneName);
}

void ScenesManagement::LoadScene(SceneNames scene, bool useFade) {
    // The overload for names checks the recording, so it is not done twice.
    if (useFade) return LoadScene(EnumName(scene));
    // This path bypasses FadeInSceneLoad, so it checks for the scene itself and leaves isLoading
    // false.
    if (!IsRecordingBlocking(scene) && CheckExists(EnumName(scene))) LoadSceneInternal(EnumName(scene));
}

// Only pauses a recording and never offers to end it. An index outside the build list makes `at`
// throw.
void ScenesManagement::LoadScene(int sceneIndex) {
    VideoRecordingManager::TryPauseRecording();
    FadeInSceneLoad(Scenes::BuildList().at(sceneIndex));
}

void ScenesManagement::ReloadCurrentScene() { LoadScene(Scenes::Active().BuildIndex()); }

void ScenesManagement::FadeInSceneLoad(const std::string& sceneName) {
    if (!CheckExists(sceneName)) return;
    // Set after the check, because only OnSceneLoaded clears it and a missing scene would leave it
    // on.
    isLoading = true;
    loadingScreenController->ResetFadeCanvas(true);
    // With no tweens to spare the load starts uncovered; FadeOutScreen puts the cover up
    // afterwards.
    if (TweenHelper::IsTweenLimitReached()) return LoadSceneInternal(sceneName);
    loadingScreenController->FadeInScreen([this, sceneName] { LoadSceneInternal(sceneName); });
}

void ScenesManagement::LoadSceneInternal(const std::string& sceneName) {
    Time::SetScale(1);
    // Must be read before the load changes the active scene.
    previousScene = ActiveScene::Enum();
    // Leaving a scene that is not an area keeps the last area, so LoadLastAreaScene can skip back
    // past it.
    if (IsAreaScene(previousScene)) previousAreaScene = previousScene;
    if (auto photos = PhotoSecurityCameraController::Instance()) Guard(photos, [&] { photos->OnSceneExitAction(); });
    // This also takes the loading screen's own tweens, so its callback must have fired by now.
    Tween::CancelAll();
    // Saves while the old scene's objects are still there.
    if (auto saver = SavableItemsManager::Instance()) Guard(saver, [&] { saver->TrySaveData(true, true); });
    Scenes::LoadAsync(sceneName);
}

void ScenesManagement::OnSceneLoaded() {
    // Cleared before the listeners run, so one that asks IsLoading may request the next scene.
    isLoading = false;
    SendSceneEnterEvent();
    // A reload of the same scene is not counted as a new page view.
    if (!WasLastScene(ActiveScene::Name())) ZentBeacon::TrackPageView(ActiveScene::Name());
    loadingScreenController->FadeOutScreen();
    OnSceneLoadedAction.Raise(ActiveScene::Enum());
}

void ScenesManagement::SendSceneEnterEvent() const {
    const SceneNames scene = ActiveScene::Enum();
    // Skips reloads too. Since previousScene begins as MainMap, a run that starts on the map sends
    // nothing for it.
    if (scene == previousScene || !(IsAreaScene(scene) || scene == SceneNames::MainMap)) return;
    ZentBeaconWrapper::SendIntervalEvent({SubCategories::ENTER_TIMES, "entered_" + ActiveScene::NameInSnakeCase()});
}

std::string ScenesManagement::GetPreviousSceneName() const { return EnumName(previousScene); }

bool ScenesManagement::WasLastScene(const std::vector<SceneNames>& scenes) const {
    return CollectionExtensions::Contains(scenes, previousScene);
}

}  // namespace rozized
