#pragma once

#include "platform/scene/singleton_behaviour.h"

namespace rozized {

/// Starts the service packages, before any other object of the first scene, and gives them their frames.
class Zentoria : public engine::SingletonBehaviour<Zentoria> {
public:
    static void Describe(engine::Type<Zentoria>& type) { type.ExecutionOrder(-1000); }

    /// Shows or hides the child "AdOverlay", if there is one.
    static void SetOverlay(bool active);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnPause(bool paused) override;
    void OnQuit() override;

    static inline engine::Ref<engine::Entity> adOverlay;
};

/// Marks the intro scene.
class IntroSceneController : public engine::Component {};

}  // namespace rozized
