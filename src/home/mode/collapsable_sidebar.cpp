/*
 * Slides a side panel between three anchored positions by tween and widens the camera's scroll
 * range to match. OnStart measures the positions and the covered width once; Expand, Collapse and
 * Hide rely on those numbers, so they need it to have run. Two tweens share the work: move shifts
 * the panel, and narrowing takes the extra range back as it retreats. Starting a motion cancels
 * the one before it, so a change of direction midway carries on from where the panel stands.
 */
#include "home/mode/collapsable_sidebar.h"

#include "items/location/area_bounds_manager.h"
#include "items/location/scroll_controller.h"
#include "platform/render/camera.h"
#include "platform/ui/ui_rect.h"

namespace rozized {

ENGINE_REGISTER(CollapsableSidebar);

void CollapsableSidebar::Describe(engine::Type<CollapsableSidebar>& type) {
    type.Field("rectTransform", &CollapsableSidebar::rectTransform).Required();
    type.Field("canvasRectTransform", &CollapsableSidebar::canvasRectTransform).Required();
    type.Field("edgeRectTransform", &CollapsableSidebar::edgeRectTransform).Required();
    type.Field("expandButtonRectTransform", &CollapsableSidebar::expandButtonRectTransform).Required();
    type.Field("expandButton", &CollapsableSidebar::expandButton).Required();
    type.Field("collapseButton", &CollapsableSidebar::collapseButton).Required();
    type.Field("openCloseDuration", &CollapsableSidebar::openCloseDuration);
    type.Field("scroll", &CollapsableSidebar::scroll).Required();
    type.Field("bounds", &CollapsableSidebar::bounds).Required();
    type.Method("Expand", &CollapsableSidebar::Expand);
    type.Method("Collapse", &CollapsableSidebar::Collapse);
    type.Method("Hide", &CollapsableSidebar::Hide);
}

void CollapsableSidebar::SetExtraScrollRange(float offset) {
    bounds->SetMaxScrollBoundsExtraOffset(offset);
    scroll->UpdateXBounds();
}

void CollapsableSidebar::OnStart() {
    initialMaxScrollBoundExtraOffset = bounds->GetScrollBoundsExtraOffset().y;
    engine::Entity& canvas = canvasRectTransform->GetEntity();
    const float canvasWidth = canvasRectTransform->Size().x;
    // In the canvas's units, like the positions that are made from it.
    const float edgeX = canvas.InverseTransformPoint(edgeRectTransform->Position()).x;

    // Collapsed, its edge is at the canvas's right side, whatever the panel is anchored to.
    expandedPosition = rectTransform->AnchoredPosition();
    // The panel shifts by the distance from its edge to the canvas's right side. With a canvas
    // 1920 wide and the edge at 360, that is 960 - 360 = 600; in a view 16 units wide,
    // coveredWidth then comes to 16 * 600 / 1920 = 5.
    collapsedPosition = {expandedPosition.x + canvasWidth / 2 - edgeX, expandedPosition.y};
    hiddenPosition = {collapsedPosition.x + 2 * expandButtonRectTransform->Size().x, expandedPosition.y};
    coveredWidth =
        engine::Camera::Main()->ViewBounds().Size().x * (collapsedPosition.x - expandedPosition.x) / canvasWidth;

    SetSidebarToPosition(hiddenPosition);
    canvas.SetActive(false);
}

void CollapsableSidebar::SetSidebarToPosition(engine::Vec2 position) { rectTransform->SetAnchoredPosition(position); }

std::optional<float> CollapsableSidebar::CoversFrom() const {
    if (!out) return std::nullopt;
    // Where its edge stands once it is all the way out, from where it is now: the canvas spans the screen's width.
    const float pixels = static_cast<float>(engine::Application::ScreenSize().x) / canvasRectTransform->Size().x;
    return edgeRectTransform->Position().x + (expandedPosition.x - rectTransform->AnchoredPosition().x) * pixels;
}

void CollapsableSidebar::Expand() {
    // A narrowing still under way would go on overwriting the range set next.
    narrowing.Cancel();
    SetExtraScrollRange(coveredWidth);
    scroll->SetScrollSidebarLimit(true);
    MoveTo(expandedPosition, true);
}

void CollapsableSidebar::Hide() {
    Retract(hiddenPosition);
    // Retract has just put a new tween in move; the callback has to be attached to that one, hence
    // the order.
    move.OnComplete([this] { canvasRectTransform->GetEntity().SetActive(false); });
}

void CollapsableSidebar::Retract(engine::Vec2 position) {
    scroll->SetScrollSidebarLimit(false);
    narrowing.Cancel();
    // Starts at the range in force, which may be partly narrowed already, so Hide soon after
    // Collapse makes no jump.
    const float from = bounds->GetScrollBoundsExtraOffset().y;
    narrowing =
        engine::Tween::Value(this, from, initialMaxScrollBoundExtraOffset, openCloseDuration / 2, [this](float offset) {
            SetExtraScrollRange(offset);
        }).SetEase(engine::Ease::OutCubic);
    MoveTo(position, false);
}

void CollapsableSidebar::MoveTo(engine::Vec2 position, bool expanded) {
    move.Cancel();
    // Set as the motion begins, not at its end, so CoversFrom already answers while the panel is
    // on its way out.
    out = expanded;
    collapseButton->SetActive(expanded);
    expandButton->SetActive(!expanded);
    move = engine::Tween::Value(this, rectTransform->AnchoredPosition(), position, openCloseDuration,
                                [this](engine::Vec2 step) { SetSidebarToPosition(step); })
               .SetEase(expanded ? engine::Ease::OutCubic : engine::Ease::InOutCubic);
}

}  // namespace rozized
