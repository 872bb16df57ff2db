/*
 * Keeps one persistent object that starts the services, with the storage ahead of the others, and
 * then passes frames, pause and quit on to those that need them.
 */
#include "shell/startup/zentoria.h"

#include "ads/services/ad_services.h"
#include "analytics/performance/fps_tracker_controller.h"
#include "analytics/trackers/ads_per_minute_tracker.h"
#include "services/config/ab_testing.h"
#include "services/config/app_config.h"
#include "services/logging/zent_logger.h"
#include "services/storage/saved_data.h"
#include "services/system/system_utils.h"
#include "services/tools/sdk_debug.h"

namespace rozized {

ENGINE_REGISTER(Zentoria);
ENGINE_REGISTER(IntroSceneController);

void Zentoria::SetOverlay(bool active) {
    // The reference is empty until OnCreate has run, and a call before that does nothing.
    if (adOverlay) adOverlay->SetActive(active);
}

void Zentoria::OnCreate() {
    SingletonBehaviour::OnCreate();
    // A second copy must not start the services again or take over the shared overlay reference.
    if (!IsInstance()) return;
    adOverlay = GetEntity().Find("AdOverlay");
    SetOverlay(false);
    engine::Scenes::MakePersistent(GetEntity());

    ZentLogger::Log(fmt::format("Bundle ID: {}, platform: Linux, package version: {}", SystemUtils::GetBundleID(),
                                AppConfig::PACKAGE_VERSION));
    // A load-time hook may have asked for a key already, and a second Init would count a second session.
    if (!SavedData::initialized) SavedData::Init();
    AppConfig::Init();
    ABTesting::Init();
    AdServices::Init();
    AdsPerMinuteTracker::Init();
    FPSTrackerController::Init();
    SDKDebug::InitDebugService(SDKDebug::ServiceName::StatsTracker);
}

void Zentoria::OnUpdate() {
    if (!IsInstance()) return;
    SavedData::Update();
    AppConfig::Update();
    AdServices::Update();
    AdsPerMinuteTracker::Update();
    FPSTrackerController::Update();
    // Set from the ad state in each frame, so a change made through SetOverlay elsewhere lasts
    // only until the next one.
    SetOverlay(AdServices::state == AdServices::STATE_SHOWING_AD);
}

void Zentoria::OnPause(bool paused) {
    AdsPerMinuteTracker::OnApplicationQuit();
    AdServices::OnApllicationPause(paused);
}

void Zentoria::OnQuit() {
    AdsPerMinuteTracker::OnApplicationQuit();
    SavedData::Save();
}

}  // namespace rozized
