#pragma once

#include <optional>

#include "platform/engine.h"
#include "platform/input/pointer.h"

namespace rozized {

/// Follows the finger of one press.
class InputHandler : public engine::Object {
public:
    void SetTouchId(const engine::PointerEvent& event);
    bool HasSameId(const engine::PointerEvent& event) const;
    /// The last known position once the finger has gone.
    engine::Vec3 GetScreenPos() const;
    engine::Vec3 GetWorldPos() const;
    /// Where in the world the finger pressed on the thing it carries, when it pressed on it: a drag that begins once
    /// the finger has moved holds on to that point. A new press forgets it.
    std::optional<engine::Vec3> GrabPoint() const { return grabPoint; }
    void GrabAtPress();
    const engine::PointerEvent& PointerEventData() const { return eventData; }

private:
    engine::PointerEvent eventData;
    mutable engine::Vec2 lastScreenPos{};
    std::optional<engine::Vec3> grabPoint;
};

using InputHandlerDraggable = InputHandler;

}  // namespace rozized
