#pragma once

#include "items/model/click_action_base.h"

namespace engine {
class ParticleEmitter;
}

namespace rozized {

class AnimationsController;

/// A radio or a speaker. The MusicObjectsController hears its taps, and tells it whether the music is on.
class ClickActionToggleMusic : public ClickActionBase {
public:
    static void Describe(engine::Type<ClickActionToggleMusic>& type);

    void ExecuteClickAction() override { OnClickAction.Raise(); }
    void CancelClickAction() override {}
    void SetAnimState(bool state);

    engine::Event<> OnClickAction;

private:
    bool hasSkeletalAnimation = true;
    engine::Ref<AnimationsController> animationsController;
    std::vector<engine::Ref<engine::ParticleEmitter>> particles;
    std::string onAnimationName, offAnimationName;
};

/// The same on a loose item, which may come and go at any time and so reports to the controller itself.
class ClickActionToggleMusicDraggable : public ClickActionToggleMusic {
    void OnStart() override;
    void OnDestroy() override;
};

}  // namespace rozized
