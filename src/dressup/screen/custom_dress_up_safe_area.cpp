/*
 * Runs on each update while enabled, but does work only when the safe area, screen size or
 * orientation has changed since the last pass.
 */
#include "dressup/screen/custom_dress_up_safe_area.h"

#include "platform/ui/ui_rect.h"

namespace rozized {

ENGINE_REGISTER(CustomDressUpSafeArea);

void CustomDressUpSafeArea::Describe(engine::Type<CustomDressUpSafeArea>& type) {
    type.Field("rectTransform", &CustomDressUpSafeArea::rectTransform).Wire(engine::Wiring::Self).Required();
}

void CustomDressUpSafeArea::OnUpdate() {
    const engine::Rect safeArea = engine::Device::SafeArea();
    const engine::Vec2i screenSize = engine::Application::ScreenSize();
    const engine::Orientation orientation = engine::Device::GetOrientation();
    // lastOrientation starts out empty, so the first update gets past this test.
    if (safeArea == lastSafeArea && screenSize == lastScreenSize && orientation == lastOrientation) return;
    lastSafeArea = safeArea;
    lastScreenSize = screenSize;
    lastOrientation = orientation;

    // Anchors are fractions of the screen: a safe area from x 100 to 2000 on a screen 2000 wide
    // gives 0.05 and 1. Other orientations keep the full 0 to 1.
    engine::Anchors anchors{{0, 0}, {1, 1}};
    if (orientation == engine::Orientation::LandscapeRight) {
        anchors.min.x = safeArea.min.x / static_cast<float>(screenSize.x);
        anchors.max.x = safeArea.max.x / static_cast<float>(screenSize.x);
    }
    rectTransform->SetAnchors(anchors);
    // Raised once the new anchors are set, because listeners lay themselves out again in response.
    OnSafeAreaApplied.Raise();
}

}  // namespace rozized
