/*
 * Swells the target and shrinks it back with two tweens of equal length, tuned by GlobalParams.
 * Each tap first cancels the bounce under way, so restScale is read at rest and quick taps cannot
 * add up.
 */
#include "actions/tap/click_action_bounce.h"

#include "items/tuning/global_params.h"

namespace rozized {

using namespace engine;

ENGINE_REGISTER(ClickActionBounce);

void ClickActionBounce::Describe(Type<ClickActionBounce>& type) {
    type.Field("scaleMultiplier", &ClickActionBounce::scaleMultiplier);
    type.Field("optionalBounceTarget", &ClickActionBounce::optionalBounceTarget);
}

Entity& ClickActionBounce::Target() const {
    return *(optionalBounceTarget ? optionalBounceTarget : Ref(GetEntity().Parent()));
}

void ClickActionBounce::CancelClickAction() {
    // With no bounce running, restScale may be out of date, so the scale is left alone.
    if (!bounce.IsRunning()) return;
    bounce.Cancel();
    Target().SetLocalScale(restScale);
}

void ClickActionBounce::ExecuteClickAction() {
    CancelClickAction();
    Entity& target = Target();
    restScale = target.LocalScale();

    const GlobalParamsSO& params = GlobalParams::Params();
    const float duration = params.clickAnimDuration / 2;
    bounce = Tween::Scale(target, restScale * params.clickScaleMult * scaleMultiplier, duration)
                 .SetEase(params.clickTweenType)
                 .OnComplete([self = Ref(this), &target, duration, ease = params.clickTweenType] {
                     // The way back is kept in the same field, so a cancel reaches either half.
                     self->bounce = Tween::Scale(target, self->restScale, duration).SetEase(ease);
                 });
}

}  // namespace rozized
