/*
 * Springs a target's scale down and back as a UiButton is pressed and released, and answers its
 * clicks by changing the scene and playing a sound. OnCreate fixes the rest scale and the click
 * bounds that later presses rely on. Each new press or release replaces the running tween, which
 * sets the target's scale and the opposite scale of the click bounds together. Pulsate, if
 * present, is paused from the press until the release has sprung back.
 */
#include "foundation/ui/button_on_click.h"

#include "foundation/effects/pulsate.h"
#include "foundation/scenes/scene_flow.h"
#include "foundation/sound/sound_manager.h"
#include "platform/ui/ui_graphic.h"
#include "platform/ui/widgets/ui_button.h"

namespace rozized {

ENGINE_REGISTER(ButtonOnClick);

void ButtonOnClick::Describe(engine::Type<ButtonOnClick>& type) {
    type.Field("animateScale", &ButtonOnClick::animateScale);
    type.Field("overrideScaleDownPercent", &ButtonOnClick::overrideScaleDownPercent);
    type.Field("scaleDownPercent", &ButtonOnClick::scaleDownPercent);
    type.Field("overrideScaleTarget", &ButtonOnClick::overrideScaleTarget);
    type.Field("scaleTarget", &ButtonOnClick::scaleTarget);
    type.Field("useCustomClickBounds", &ButtonOnClick::useCustomClickBounds);
    type.Field("customClickBounds", &ButtonOnClick::customClickBounds);
    type.Field("loadScene", &ButtonOnClick::loadScene);
    type.Field("scene", &ButtonOnClick::scene);
    type.Field("loadLastScene", &ButtonOnClick::loadLastScene);
    type.Field("loadLastAreaScene", &ButtonOnClick::loadLastAreaScene);
    type.Field("playSound", &ButtonOnClick::playSound);
    type.Field("btn", &ButtonOnClick::btn).Wire(engine::Wiring::Self).Required();
    type.Field("pulsate", &ButtonOnClick::pulsate).Wire(engine::Wiring::Self);
    type.Field("clickBounds", &ButtonOnClick::clickBounds);
}

void ButtonOnClick::OnCreate() {
    btn->OnClick.Add(this, &ButtonOnClick::OnClick);
    // Has no effect if another component, such as Popup, has already given the rest scale.
    InitializeScale(Target().LocalScale());
    // The copy of a live button comes with its bounds.
    if (animateScale && !clickBounds) CreateClickBounds();
}

void ButtonOnClick::InitializeScale(engine::Vec3 scale) {
    if (!initialScale) initialScale = scale;
}

void ButtonOnClick::CreateClickBounds() {
    if (useCustomClickBounds && customClickBounds) {
        clickBounds = customClickBounds;
        return;
    }
    clickBounds = &engine::Entity::Create(fmt::format("Generated Click Bounds ({})", Name()), &GetEntity());
    clickBounds->SetSiblingIndex(0);
    clickBounds->AddComponent<engine::UiGraphic>();
}

void ButtonOnClick::OnDisable() {
    // Cancelled first, so that the tween cannot write over the rest scale set next.
    scaling.Cancel();
    Target().SetLocalScale(*initialScale);
    if (clickBounds) clickBounds->SetLocalScale({1, 1, 1});
    // A press or release that is cut short does not reach the completion that resumes the pulse.
    if (pulsate) pulsate->UnpausePulsate();
}

void ButtonOnClick::OnPointerDown(const engine::PointerEvent&) {
    // A button that something else had shrunk to nothing when it was made takes its full size from its first press,
    // so that the press does not shrink it to nothing and blow its click bounds up over the whole screen.
    if (initialScale->x == 0) initialScale = Target().LocalScale();
    const float percent = overrideScaleDownPercent ? scaleDownPercent : DEFAULT_SCALE_DOWN_PERCENT;
    // The shrink is measured from the rest scale, not the current one: at the default 20 a scale
    // of 1 goes to 0.8, however often it is pressed.
    if (btn->IsEnabled()) AnimateScale(*initialScale * (1 - percent / 100), false);
}

void ButtonOnClick::OnPointerUp(const engine::PointerEvent&) {
    if (btn->IsEnabled()) AnimateScale(*initialScale, true);
}

void ButtonOnClick::AnimateScale(engine::Vec3 target, bool releasing) {
    if (!animateScale) return;
    scaling.Cancel();
    if (pulsate && !releasing) pulsate->PausePulsate();

    // A pulse may have the button above its rest scale, and the larger size is the one to hold. At
    // rest 1 and pressed to 0.8, the bounds get 1 / 0.8 = 1.25, and 0.8 * 1.25 is 1 again.
    const float fullSize = std::max(Target().LocalScale().x, initialScale->x);
    const auto apply = [this, fullSize](engine::Vec3 scale) {
        Target().SetLocalScale(scale);
        if (scale.x != 0) clickBounds->SetLocalScale(engine::Vec3(fullSize / scale.x));
    };
    // Starts from the current scale, so a release in the middle of a press goes on without a jump.
    scaling = engine::Tween::Value(this, Target().LocalScale(), target, SCALE_DURATION, apply)
                  .SetEase(engine::Ease::Spring)
                  .SetRealTime()
                  .OnComplete([this, releasing] {
                      if (pulsate && releasing) pulsate->UnpausePulsate();
                  });
}

void ButtonOnClick::OnClick() {
    // With several flags set, ChangeScene takes loadScene first, then loadLastScene, then
    // loadLastAreaScene.
    if (loadScene || loadLastScene || loadLastAreaScene) ChangeScene();
    if (playSound) SoundManager::PlaySound(AudioClipName::UI_MenuClick);
}

void ButtonOnClick::ChangeScene() const {
    ISceneFlow* scenes = ISceneFlow::Current();
    if (!scenes) {
        engine::LogError(fmt::format("Cannot load new scene ({}), as {} instance is not found in current active scene",
                                     engine::EnumName(scene), "ScenesManagement"),
                         this);
    } else if (loadScene) {
        scenes->LoadScene(scene);
    } else if (loadLastScene) {
        scenes->LoadLastScene();
    } else {
        scenes->LoadLastAreaScene();
    }
}

}  // namespace rozized
