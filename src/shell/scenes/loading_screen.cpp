/*
 * Covers the screen for a change of scene and uncovers it afterwards. FadeInScreen fades the cover
 * in, then shows the dots and the figure, holds for a moment and calls back; FadeOutScreen holds,
 * hides them and fades the cover out. Both keep their current step in `fade`, so a new step can
 * cancel the one before. Input is blocked from the start of the fade-in and freed only when the
 * fade-out completes.
 */
#include "shell/scenes/loading_screen.h"

#include "foundation/animation/animations_controller.h"
#include "foundation/helpers/collection_extensions.h"
#include "platform/ui/ui_graphic.h"
#include "platform/ui/ui_group.h"

namespace rozized {

using namespace engine;

namespace {

constexpr float kDimAlpha = 0.5f;
constexpr float kFadeDuration = 0.5f;
constexpr float kHoldDuration = 0.5f;
// Keep this below kHoldDuration. The scene load after the hold cancels all tweens, and a figure
// still growing then would stop partway; 0.2 against 0.5 leaves 0.3 seconds to spare.
constexpr float kScaleInDuration = 0.2f;

}  // namespace

ENGINE_REGISTER(LoadingTextController);
ENGINE_REGISTER(LoadingAvatarController);
ENGINE_REGISTER(LoadingScreenController);

void LoadingTextController::Describe(Type<LoadingTextController>& type) {
    type.Field("loadingDots", &LoadingTextController::loadingDots).Wire(Wiring::Children).Required();
    type.Field("dotAppearDuration", &LoadingTextController::dotAppearDuration);
    type.Field("dotDisappearDuration", &LoadingTextController::dotDisappearDuration);
}

void LoadingTextController::ResetText() {
    for (const auto& dot : loadingDots) dot->SetAlpha(kDimAlpha);
}

void LoadingTextController::StartTextAnimation() {
    Stop(lighting);
    lighting = Start(LightDots());
}

Routine LoadingTextController::LightDots() {
    // Runs until stopped and needs at least one dot. With three dim dots, the first round lights
    // 0, 1 and 2; the second finds dot 0 at full alpha, dims it and lights it again before going
    // on to dot 1.
    for (std::size_t index = 0;; index = (index + 1) % loadingDots.size()) {
        if (loadingDots[index]->Alpha() >= 1) co_await FadeDot(loadingDots[index], kDimAlpha, dotDisappearDuration);
        co_await FadeDot(loadingDots[index], 1, dotAppearDuration);
    }
}

// Not a tween, since a change of scene cancels those.
Routine LoadingTextController::FadeDot(Ref<UiGraphic> dot, float to, float duration) {
    // Starts from the present alpha, so a dot caught in mid-fade does not jump. From 0.5 to 1 over
    // 0.2 seconds, it stands at 0.75 after 0.1.
    const float from = dot->Alpha();
    for (float elapsed = 0; elapsed <= duration; elapsed += Time::Delta()) {
        dot->SetAlpha(Lerp(from, to, InverseLerp(0, duration, elapsed)));
        co_await NextFrame();
    }
    // The loop can end short of the target, and LightDots relies on a lit dot having reached
    // exactly 1.
    dot->SetAlpha(to);
}

void LoadingAvatarController::Describe(Type<LoadingAvatarController>& type) {
    type.Field("animController", &LoadingAvatarController::animController).Wire(Wiring::Children).Required();
    type.Field("avatarAnimations", &LoadingAvatarController::avatarAnimations).Required();
}

void LoadingAvatarController::ResetAvatar() {
    // A scale-in still under way would overwrite the scale set next.
    scaleIn.Cancel();
    animController->GetEntity().SetLocalScale({});
}

void LoadingAvatarController::StartAvatarAnimation(float scaleInDuration) {
    scaleIn = Tween::Scale(animController->GetEntity(), Vec3(1), scaleInDuration).SetEase(Ease::OutQuad);
    // The looped animation starts only once the figure has its full size.
    scaleIn.OnComplete([this] {
        animController->SetAnimation(CollectionExtensions::GetRandomItemFromList(avatarAnimations), 0, true).SetLoop();
    });
}

void LoadingAvatarController::StopAvatarAnimation() { animController->SetEmptyAnimation(0, 0); }

void LoadingScreenController::Describe(Type<LoadingScreenController>& type) {
    using Self = LoadingScreenController;
    type.Field("fadeGroupCanvas", &Self::fadeGroupCanvas).Wire(Wiring::Children).Required();
    type.Field("loadingVisuals", &Self::loadingVisuals).Required();
    type.Field("avatarController", &Self::avatarController).Wire(Wiring::Children).Required();
    type.Field("textController", &Self::textController).Wire(Wiring::Children).Required();
}

// With false the cover keeps its present alpha and only the input is blocked.
void LoadingScreenController::ResetFadeCanvas(bool resetFade) {
    if (resetFade) fadeGroupCanvas->SetAlpha(0);
    fadeGroupCanvas->blocksInput = true;
}

Tween LoadingScreenController::FadeTo(float alpha) {
    // Two fades must not write the same alpha, and a pending hold must not fire later.
    fade.Cancel();
    return fade = Tween::Alpha(*fadeGroupCanvas, alpha, kFadeDuration).SetEase(Ease::InOutQuad);
}

void LoadingScreenController::FadeInScreen(std::function<void()> onFinish) {
    isFading = true;
    fadeGroupCanvas->blocksInput = true;
    textController->ResetText();
    avatarController->ResetAvatar();
    // Hidden until the cover is opaque, so the dots and the figure do not show over the old scene.
    loadingVisuals->SetActive(false);
    // Real time keeps a time scale set by the old scene from stretching the fade.
    FadeTo(1).SetRealTime().OnComplete([this, onFinish = std::move(onFinish)] {
        loadingVisuals->SetActive(true);
        textController->StartTextAnimation();
        avatarController->StartAvatarAnimation(kScaleInDuration);
        // Without a callback the screen simply stays covered until FadeOutScreen.
        if (onFinish) fade = Tween::Delay(this, kHoldDuration, onFinish);
    });
}

void LoadingScreenController::FadeOutScreen() {
    // A load without a fade-in arrives here uncovered, so the cover jumps to full first. In that
    // case isFading was never set.
    fadeGroupCanvas->SetAlpha(1);
    fade.Cancel();
    fade = Tween::Delay(this, kHoldDuration, [this] {
        loadingVisuals->SetActive(false);
        FadeTo(0).OnComplete([this] {
            fadeGroupCanvas->blocksInput = false;
            isFading = false;
        });
    });
}

}  // namespace rozized
