#pragma once

#include "platform/engine.h"
#include "platform/scene/singleton_behaviour.h"

namespace rozized {

/// Measures a location's frame rate for ten seconds, once per installation. While the developer console is open it
/// shows the result in place of reporting it.
class SceneFPSTracker : public engine::SingletonBehaviour<SceneFPSTracker> {
public:
    static constexpr float DEFAULT_DELAY = 5;

    static void Describe(engine::Type<SceneFPSTracker>& type);

    void StartMeasuring(float delay = DEFAULT_DELAY);
    void StartMeasuring(float delay, std::string location);
    void StopMeasuring(bool shouldTrack);

    /// The scene's name, unless the location has one of its own.
    std::string GetTrackingLocation() const;
    std::string GetFormattedSaveKey() const { return "tracked FPS_" + GetTrackingLocation(); }
    bool IsAlreadyTracked() const;

    /// Set by the developer console while it is open.
    static inline bool showOnScreen = false;

private:
    /// A second tracker says so and takes only itself away.
    void DropDuplicate() override;
    void OnStart() override;
    void OnUpdate() override;
    void BeginMeasuring();
    void Report(int average);
    void ShowOnScreen(const std::string& text);

    bool autoStart = true;
    std::string locationName = "default";
    bool measuringInProgress = false;
    int framesElapsed = 0;
    float measureTime = 0;
};

}  // namespace rozized
