/*
 * Counts frames and their time after a delay, then reports the average for the current location.
 * BeginMeasuring opens the measurement, OnUpdate feeds the two counters, and StopMeasuring turns
 * them into an average and clears them. A mark in the saved data, keyed by location, keeps later
 * measurements from starting once a report has gone out.
 */
#include "analytics/performance/scene_fps_tracker.h"

#include "platform/ui/ui_label.h"
#include "services/beacon/zent_beacon.h"
#include "services/logging/zent_logger.h"
#include "services/storage/saved_data.h"
#include "services/system/system_utils.h"

namespace rozized {
namespace {

constexpr float DEFAULT_MEASURE_DURATION = 10;
constexpr float DEFAULT_TEXT_SHOW_DURATION = 10;

}  // namespace

ENGINE_REGISTER(SceneFPSTracker);

void SceneFPSTracker::Describe(engine::Type<SceneFPSTracker>& type) {
    type.Field("autoStart", &SceneFPSTracker::autoStart);
    type.Field("locationName", &SceneFPSTracker::locationName);
}

void SceneFPSTracker::DropDuplicate() {
    ZentLogger::LogWarning("Found another SceneFPSTracker instance, destroying this script...");
    engine::DestroyComponent(*this);
}

void SceneFPSTracker::OnStart() {
    if (autoStart) StartMeasuring();
}

void SceneFPSTracker::StartMeasuring(float delay) {
    engine::CallLater(this, delay, [this] { BeginMeasuring(); });
}

void SceneFPSTracker::StartMeasuring(float delay, std::string location) {
    locationName = std::move(location);
    StartMeasuring(delay);
}

void SceneFPSTracker::BeginMeasuring() {
    if (IsAlreadyTracked()) return ZentLogger::Log("FPS already tracked in '" + GetTrackingLocation() + "'");
    ZentLogger::Log("Started measuring FPS for '" + GetTrackingLocation() + "'");
    measuringInProgress = true;
}

void SceneFPSTracker::OnUpdate() {
    if (!measuringInProgress) return;
    // Checked before counting, so the frame that finds the time used up adds neither to the frames
    // nor to the time.
    if (measureTime >= DEFAULT_MEASURE_DURATION) return StopMeasuring(true);
    ++framesElapsed;
    measureTime += TimeUtils::capped_unscaled_delta_time();
}

void SceneFPSTracker::StopMeasuring(bool shouldTrack) {
    // 600 frames in 10 seconds give 60. The test for positive time prevents a division by zero
    // when measuring stops before a frame was counted.
    if (shouldTrack && measureTime > 0) Report(engine::RoundToInt(static_cast<float>(framesElapsed) / measureTime));
    measuringInProgress = false;
    framesElapsed = 0;
    measureTime = 0;
}

std::string SceneFPSTracker::GetTrackingLocation() const {
    // Trimming and lowering serve only the comparison: " Default " selects the scene's name, while
    // any other text is returned exactly as written, spaces included.
    return engine::ToLower(engine::Trim(locationName)) == "default" ? engine::Scenes::Active().Name() : locationName;
}

bool SceneFPSTracker::IsAlreadyTracked() const { return SavedData::GetInt(GetFormattedSaveKey()) != 0; }

void SceneFPSTracker::Report(int average) {
    const std::string location = GetTrackingLocation();
    // This branch leaves the saved mark unset, so a result shown on screen does not use up the
    // location's one report.
    if (showOnScreen) {
        ShowOnScreen(
            fmt::format("'{}' average FPS: {}. Measure duration: {}s.", location, average, DEFAULT_MEASURE_DURATION));
    } else if (IsAlreadyTracked()) {
        ZentLogger::Log("FPS already tracked in '" + location + "'. This should never happen.");
    } else {
        ZentBeaconListener::Get().TrackLocationFPS(location, average);
        SavedData::SetInt(GetFormattedSaveKey(), 1);
        ZentLogger::Log("FPS tracked successfully for '" + location + "'");
    }
}

void SceneFPSTracker::ShowOnScreen(const std::string& text) {
    ZentLogger::Log(text);
    engine::Entity& note = engine::Template<>("FPS measure container").Instantiate();
    note.GetComponentInChildren<engine::UiLabel>()->SetText(text);
    engine::DestroyAfter(note, DEFAULT_TEXT_SHOW_DURATION);
}

}  // namespace rozized
