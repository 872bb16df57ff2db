#pragma once

#include "platform/engine.h"

namespace engine {
class UiGraphic;
class UiGroup;
}  // namespace engine

namespace rozized {

class AnimationsController;

/// A row of dots that light up one after the other.
class LoadingTextController : public engine::Component {
public:
    static void Describe(engine::Type<LoadingTextController>& type);

    void ResetText();
    void StartTextAnimation();
    void StopTextAnimation() { Stop(lighting); }

private:
    engine::Routine LightDots();
    static engine::Routine FadeDot(engine::Ref<engine::UiGraphic> dot, float to, float duration);

    std::vector<engine::Ref<engine::UiGraphic>> loadingDots;
    float dotAppearDuration = 0.2f;
    float dotDisappearDuration = 0.2f;
    engine::RoutineHandle lighting;
};

/// A figure that pops in and loops one of its animations.
class LoadingAvatarController : public engine::Component {
public:
    static void Describe(engine::Type<LoadingAvatarController>& type);

    void ResetAvatar();
    void StartAvatarAnimation(float scaleInDuration);
    void StopAvatarAnimation();

private:
    engine::Ref<AnimationsController> animController;
    std::vector<std::string> avatarAnimations;
    engine::Tween scaleIn;
};

/// The cover that hides a change of scene and swallows touches meanwhile.
class LoadingScreenController : public engine::Component {
public:
    static void Describe(engine::Type<LoadingScreenController>& type);
    /// From the start of the fade-in to the end of the fade-out.
    static bool IsFading() { return isFading; }

    void ResetFadeCanvas(bool resetFade);
    /// Calls `onFinish` when the screen has been covered for a moment.
    void FadeInScreen(std::function<void()> onFinish);
    void FadeOutScreen();

private:
    engine::Tween FadeTo(float alpha);

    static inline bool isFading = false;

    engine::Ref<engine::UiGroup> fadeGroupCanvas;
    engine::Ref<engine::Entity> loadingVisuals;
    engine::Ref<LoadingAvatarController> avatarController;
    engine::Ref<LoadingTextController> textController;
    engine::Tween fade;
};

}  // namespace rozized
