#pragma once

#include "platform/scene/singleton_behaviour.h"
#include "platform/tween/tween.h"

namespace engine {
class UiRect;
}

namespace rozized {

class AreaBoundsManager;
class ScrollController;

/// A panel at the right edge that slides out, in and away. While it is out, the camera can scroll further by the width
/// that it covers. It starts hidden, with its canvas inactive; whoever expands it activates the canvas.
class CollapsableSidebar : public engine::SingletonBehaviour<CollapsableSidebar> {
public:
    static void Describe(engine::Type<CollapsableSidebar>& type);

    void Expand();
    /// Leaves just the expand button in view.
    void Collapse() { Retract(collapsedPosition); }
    void Hide();
    void SetSidebarToPosition(engine::Vec2 position);
    /// The x on the screen from which the panel covers the view while it is out, or on its way out; none while it is
    /// aside or hidden.
    std::optional<float> CoversFrom() const;

private:
    void OnStart() override;
    void Retract(engine::Vec2 position);
    void SetExtraScrollRange(float offset);
    void MoveTo(engine::Vec2 position, bool expanded);

    engine::Ref<engine::UiRect> rectTransform, canvasRectTransform, edgeRectTransform, expandButtonRectTransform;
    engine::Ref<engine::Entity> expandButton, collapseButton;
    float openCloseDuration = 0.5f;

    engine::Vec2 collapsedPosition{0}, expandedPosition{0}, hiddenPosition{0};
    /// In world units.
    float coveredWidth = 0;
    float initialMaxScrollBoundExtraOffset = 0;
    bool out = false;
    engine::Tween move, narrowing;
    engine::Ref<ScrollController> scroll;
    engine::Ref<AreaBoundsManager> bounds;
};

}  // namespace rozized
