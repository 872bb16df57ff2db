/*
 * Scales its entity for idle swells and for presses, as multiples of the scale found at start.
 * OnUpdate counts down to the next swell while nothing is pressed, and PressDown and PressUp take
 * over from it through the shared CancelTweens.
 */
#include "shell/map/pulse_effect.h"

namespace rozized {

using engine::Vec3;

ENGINE_REGISTER(PulseEffect);

void PulseEffect::Describe(engine::Type<PulseEffect>& type) {
    type.Field("idleScaleSpeed", &PulseEffect::idleScaleSpeed);
    type.Field("idleTargetScale", &PulseEffect::idleTargetScale);
    type.Field("minTime", &PulseEffect::minTime);
    type.Field("maxTime", &PulseEffect::maxTime);
    type.Field("pressScaleSpeed", &PulseEffect::pressScaleSpeed);
    type.Field("pressDownFactor", &PulseEffect::pressDownFactor);
}

void PulseEffect::OnStart() {
    originalScale = GetEntity().LocalScale();
    timer = engine::Random::Range(minTime, maxTime);
}

void PulseEffect::OnUpdate() {
    if (isPressed || idleTween.IsRunning() || (timer -= engine::Time::Delta()) > 0) return;
    timer = engine::Random::Range(minTime, maxTime);
    // The way back is stored in idleTween as well, so that it too holds the timer and can be
    // cancelled by a press.
    idleTween =
        ScaleTo(idleTargetScale, idleScaleSpeed).OnComplete([this] { idleTween = ScaleTo(Vec3(1), idleScaleSpeed); });
}

void PulseEffect::PressDown() {
    isPressed = true;
    pendingPressUp = false;
    CancelTweens();
    pressTween = ScaleTo(Vec3(pressDownFactor), pressScaleSpeed).OnComplete([this] {
        if (std::exchange(pendingPressUp, false)) Release();
    });
}

void PulseEffect::PressUp() {
    isPressed = false;
    // A quick tap ends before the way down does; the flag then leaves Release to that tween's
    // completion.
    pendingPressUp = pressTween.IsRunning();
    if (!pendingPressUp) Release();
}

void PulseEffect::Release() {
    CancelTweens();
    pressTween = ScaleTo(Vec3(1), pressScaleSpeed);
}

void PulseEffect::CancelTweens() {
    // Only a cut swell snaps back to the original scale; a cut press leaves the scale where it
    // stands.
    if (idleTween.IsRunning()) GetEntity().SetLocalScale(originalScale);
    idleTween.Cancel();
    pressTween.Cancel();
}

engine::Tween PulseEffect::ScaleTo(Vec3 factor, float duration) {
    return engine::Tween::Scale(GetEntity(), originalScale * factor, duration).SetEase(engine::Ease::InOutQuad);
}

}  // namespace rozized
