#pragma once

#include "actions/tap/click_action_state_changer.h"
#include "foundation/sound/audio_clip_name.h"
#include "foundation/sound/audio_source_controller.h"

namespace engine {
class ParticleEmitter;
}

namespace rozized {

class AnimationsController;
class BoundsCollider;

/// The touch box that a state gives its object, if any.
struct StateBounds {
    static void Describe(engine::Type<StateBounds>& type);
    void ApplyTo(BoundsCollider* bounds) const;

    bool changeCollider = false;
    engine::Vec2 colliderOffset{};
    engine::Vec2 colliderSize{};
};

/// Plays an animation for each state.
class ClickActionAnimationChanger : public ClickActionStateChanger {
public:
    struct ChangeInfo {
        static void Describe(engine::Type<ChangeInfo>& type);

        /// Empty for the rest pose.
        std::string AnimName;
        bool Loop = false;
    };

    static void Describe(engine::Type<ClickActionAnimationChanger>& type);

protected:
    void ExecuteStateChangeActions(bool playerClicked) override;

private:
    engine::Ref<AnimationsController> animController;
    std::vector<ChangeInfo> objectStates;
};

/// Shows one object for each state.
class ClickActionObjectChanger : public ClickActionStateChanger {
public:
    struct ChangeInfo : StateBounds {
        static void Describe(engine::Type<ChangeInfo>& type);

        engine::Ref<engine::Entity> go;
    };

    static void Describe(engine::Type<ClickActionObjectChanger>& type);

    engine::Entity* GetFirstStateObject() const { return objectStates.empty() ? nullptr : objectStates[0].go.Get(); }

protected:
    void OnEnable() override { ExecuteStateChangeActions(false); }
    void ExecuteStateChangeActions(bool playerClicked) override;

private:
    std::vector<ChangeInfo> objectStates;
    engine::Ref<BoundsCollider> boundsCollider;
    std::vector<engine::Ref<BoundsCollider>> optionalBounds;
};

/// Runs particles and a looping sound in every state but 0. It does not raise OnClickStateChanged.
class ClickActionParticleStateChanger : public ClickActionStateChanger {
public:
    static void Describe(engine::Type<ClickActionParticleStateChanger>& type);

protected:
    void OnEnable() override { ExecuteStateChangeActions(false); }
    void ExecuteStateChangeActions(bool playerClicked) override;

private:
    engine::Ref<engine::ParticleEmitter> particles;
    AudioClipName particlesAudioClip = AudioClipName::None;
    AudioSourceController sound;
    bool isPlaying = false;
};

/// Turns an object to an angle for each state.
class ClickActionRotateStateChanger : public ClickActionStateChanger {
public:
    struct ChangeInfo : StateBounds {
        static void Describe(engine::Type<ChangeInfo>& type);

        engine::Vec3 rotation{};
    };

    static void Describe(engine::Type<ClickActionRotateStateChanger>& type);

protected:
    void ExecuteStateChangeActions(bool playerClicked) override;

private:
    engine::Ref<engine::Entity> objectToRotate;
    std::vector<ChangeInfo> objectStates;
    engine::Ref<BoundsCollider> boundsCollider;
    float rotationDuration = 0.25f;
    engine::Tween turn;
};

/// Flips between a rest object, the first, and a random one of the others.
class ClickActionRandomStateToggle : public ClickActionBase, public ISavableComponent {
public:
    static void Describe(engine::Type<ClickActionRandomStateToggle>& type);

    void ExecuteClickAction() override;
    void CancelClickAction() override {}
    void SetClickState(int newState);
    void ResetStates() { SetClickState(0); }
    void ExecuteRandomState();
    /// Only the first call counts.
    void OnStateLoaded(int loadedState);

    void LoadComponentDataFromJSON(const std::string& json) override;
    std::string GetComponentDataJSON() override { return engine::ToJson(StateSaveData{currentState}); }
    ComponentState IsModified() override { return ComponentState::Unknown; }

private:
    std::vector<engine::Ref<engine::Entity>> objectStates;
    int currentState = 0;
    bool isInitialized = false;
};

}  // namespace rozized
