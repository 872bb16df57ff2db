#pragma once

#include "platform/engine.h"

namespace engine {
class UiLabel;
}

namespace rozized {

class AnimationController;

/// Shows, above an avatar, the names of its active animations and of the skins that it is drawn with.
class AvatarDebug : public engine::Component {
public:
    // The preferences that switch the two lists on.
    static constexpr const char* ANIMATION_DEBUGGING = "animation_debugging";
    static constexpr const char* SKINS_DEBUGGING = "skins_debugging";

    static void Describe(engine::Type<AvatarDebug>& type);

    void Init(AnimationController& avatar) { controller = &avatar; }
    void RefreshSettings();

private:
    void OnUpdate() override;

    engine::Ref<engine::UiLabel> animationText;
    engine::Ref<engine::UiLabel> skinText;
    engine::Ref<AnimationController> controller;
};

/// Makes an avatar's AvatarDebug when a developer asks for it.
class AvatarDebugManager : public engine::Component {
public:
    static void Describe(engine::Type<AvatarDebugManager>& type);

    /// Also to be called after either preference has changed.
    void EnableAvatarDebugging(bool enable);
    bool IsAvatarDebuggingEnabled() const { return avatarDebug && avatarDebug->GetEntity().IsActiveSelf(); }

private:
    void OnCreate() override;

    engine::Template<AvatarDebug> avatarDebugPrefab;
    engine::Ref<AnimationController> controller;
    engine::Ref<AvatarDebug> avatarDebug;
};

}  // namespace rozized
