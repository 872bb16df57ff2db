#pragma once

#include "platform/engine.h"

namespace rozized {

/// Starts the attribution service as a children's game must, with the credentials of the app configuration. Without
/// those, its tracking is stopped and every event is dropped.
class SingularWrapper : public engine::Component {
public:
    static void Init(const std::string& key, const std::string& secret);
    static bool is_initialized() { return initialized; }
    static void TrackEvent(const std::string& name, const engine::Node& arguments = {});

private:
    void OnCreate() override { engine::Scenes::MakePersistent(GetEntity()); }
    void OnStart() override;
    engine::Routine ReportFirstOpen();

    static inline bool initialized = false;
    /// Each start of the engine starts the service again.
    static const engine::PhaseHook forgetAtShutdown;
};

}  // namespace rozized
