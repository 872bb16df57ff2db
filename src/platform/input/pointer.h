#pragma once

#include "platform/scene/entity.h"

namespace engine {

/// One finger's gesture so far. Screen positions are in pixels from the lower left corner.
struct PointerEvent {
    /// The mouse is finger 0.
    int pointerId = -1;
    Vec2 position{};
    Vec2 pressPosition{};
    /// Since the frame before.
    Vec2 delta{};
    /// The object whose handlers took the press.
    Ref<Entity> pressed;
    /// The finger has gone further than the start distance.
    bool dragging = false;
};

/// A component that fingers can touch. A press goes to the enabled handlers of the nearest object at or above the
/// one that was hit, and so do its release and click. A drag goes on upwards until it meets an override of OnDrag; when
/// that is on another object, the pressed one gets its release at once and no click.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After the release, when that is over the pressed object.
    virtual void OnPointerClick(const PointerEvent&) {}
    /// At the press, to every handler that a drag could reach.
    virtual void OnPotentialDrag(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    /// In each frame in which the finger has moved. An override has no base to call.
    virtual void OnDrag(const PointerEvent&);
    virtual void OnEndDrag(const PointerEvent&) {}
};

}  // namespace engine
