/*
 * Springs the object from zero to the scale it had at creation, or back to zero, and then tells
 * its listeners. Both directions go through ScaleTo, which keeps one tween at a time.
 */
#include "foundation/ui/popup.h"

#include "foundation/ui/button_on_click.h"

namespace rozized {

ENGINE_REGISTER(Popup);

void Popup::Describe(engine::Type<Popup>& type) {
    type.Field("scaleDuration", &Popup::scaleDuration);
    type.Field("delay", &Popup::delay);
    type.Field("autoStart", &Popup::autoStart);
    type.Field("setZeroScaleOnce", &Popup::setZeroScaleOnce);
    type.Field("onFinishScale", &Popup::onFinishScale);
    type.Method("ScaleUp", &Popup::ScaleUp);
    type.Method("ScaleDown", &Popup::ScaleDown);
}

void Popup::OnCreate() {
    initialScale = GetEntity().LocalScale();
    // Handed over before the scale is zeroed, so that the button does not take zero for its rest
    // scale.
    if (auto* button = GetComponent<ButtonOnClick>()) button->InitializeScale(initialScale);
}

void Popup::OnEnable() {
    if (autoStart) ScaleUp();
}

void Popup::OnStart() {
    if (setZeroScaleOnce) GetEntity().SetLocalScale(engine::Vec3(0));
}

void Popup::OnDisable() {
    CancelScale();
    // From the second showing on, ScaleUp zeroes the scale itself.
    setZeroScaleOnce = false;
}

void Popup::ScaleUp() {
    if (!setZeroScaleOnce) GetEntity().SetLocalScale(engine::Vec3(0));
    ScaleTo(initialScale);
}

void Popup::ScaleTo(engine::Vec3 scale) {
    CancelScale();
    tween = engine::Tween::Scale(GetEntity(), scale, scaleDuration)
                .SetDelay(delay)
                .SetEase(engine::Ease::Spring)
                .SetRealTime()
                .OnComplete([this] {
                    // Runs after ScaleDown as well as after ScaleUp.
                    onFinishScale.Invoke();
                    onScaled.Raise();
                });
}

}  // namespace rozized
