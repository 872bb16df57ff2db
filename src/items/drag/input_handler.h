#pragma once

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
    const engine::PointerEvent& PointerEventData() const { return eventData; }

private:
    engine::PointerEvent eventData;
    mutable engine::Vec2 lastScreenPos{};
};

using InputHandlerDraggable = InputHandler;

}  // namespace rozized
