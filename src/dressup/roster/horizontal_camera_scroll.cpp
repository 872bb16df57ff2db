/*
 * Scrolls an object sideways between two bounds by dragging, then lets it glide. Each update
 * either follows the finger and measures its speed, or spends that speed through Coast. Both go
 * through MoveTo, which keeps the position in bounds, and the hints are set after the movement.
 */
#include "dressup/roster/horizontal_camera_scroll.h"

#include "foundation/ui/scroll_hints.h"
#include "platform/input/input.h"
#include "platform/motion/fling.h"

namespace rozized {

ENGINE_REGISTER(HorizontalCameraScroll);

namespace {

constexpr float kRestingSpeed = 0.01f;
/// How near a bound the camera may stop and still count as there.
constexpr float kAtBound = 0.05f;

}  // namespace

void HorizontalCameraScroll::Describe(engine::Type<HorizontalCameraScroll>& type) {
    type.Field("minX", &HorizontalCameraScroll::minX);
    type.Field("maxX", &HorizontalCameraScroll::maxX);
    type.Field("scrollSensitivity", &HorizontalCameraScroll::scrollSensitivity);
    type.Field("inertiaDecay", &HorizontalCameraScroll::inertiaDecay);
    type.Field("maxInertiaSpeed", &HorizontalCameraScroll::maxInertiaSpeed);
    type.Field("hints", &HorizontalCameraScroll::hints);
}

void HorizontalCameraScroll::SetBounds(float min, float max) {
    minX = min;
    maxX = max;
}

void HorizontalCameraScroll::MoveTo(float x) {
    GetEntity().SetPosition({engine::Clamp(x, minX, maxX), Position().y, Position().z});
}

void HorizontalCameraScroll::OnUpdate() {
    const float seconds = engine::Time::Delta();
    if (engine::Input::WasPrimaryPressed()) {
        isDragging = true;
        // A new press stops the glide at once.
        inertiaSpeed = 0;
    }
    if (!engine::Input::IsPrimaryHeld()) isDragging = false;

    if (isDragging) {
        const float pixels = engine::Input::Touches().front().delta.x;
        // The minus sign moves the view against the finger. At a sensitivity of 0.1, 540 of 1080
        // pixels to the right give a step of -0.05.
        const float step = -scrollSensitivity * pixels / static_cast<float>(engine::Application::ScreenSize().x);
        // Without this, a frame of no duration would divide by zero below.
        if (step == 0 || seconds == 0) return;
        MoveTo(Position().x + step);
        // A step of 0.5 in 1/60 s is a speed of 30, cut to 20 at the default limit.
        inertiaSpeed = engine::Clamp(step / seconds, -maxInertiaSpeed, maxInertiaSpeed);
    } else if (const float glide = engine::Coast(inertiaSpeed, seconds, std::pow(inertiaDecay, 60), kRestingSpeed)) {
        // The decay for 1/60 s is raised to the power of 60 to cover a whole second: 0.9 becomes
        // about 0.0018.
        MoveTo(Position().x + glide);
    }
}

void HorizontalCameraScroll::OnLateUpdate() {
    // With a left bound of -3.5 the left hint goes out at -3.45, so a stop just short of the end
    // counts as the end.
    if (hints) hints->Show(Position().x > minX + kAtBound, Position().x < maxX - kAtBound);
}

}  // namespace rozized
