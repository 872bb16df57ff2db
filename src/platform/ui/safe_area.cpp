/*
 * Turns the device's safe area from pixels into anchors, as fractions of the screen, on creation
 * and again whenever the screen is resized.
 */
#include "platform/ui/safe_area.h"

#include "platform/device/device.h"
#include "platform/ui/ui_rect.h"

namespace engine {

ENGINE_REGISTER(SafeArea);

void SafeArea::Describe(Type<SafeArea>& type) { type.Field("rect", &SafeArea::rect).Wire(Wiring::Self).Required(); }

void SafeArea::OnCreate() {
    Application::OnScreenResized.Add(this, &SafeArea::Apply);
    Apply();
}

void SafeArea::Apply() {
    // At least one pixel, to keep the division finite.
    const Vec2 screen = glm::max(Vec2(Application::ScreenSize()), Vec2(1));
    rect->SetAnchors({Device::SafeArea().min / screen, Device::SafeArea().max / screen});
}

}  // namespace engine
