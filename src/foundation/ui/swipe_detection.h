#pragma once

#include "platform/engine.h"
#include "platform/input/pointer.h"

namespace rozized {

enum class SwipeDirection { Up, Down, Right, Left };

/// The base of what answers to swipes. Every drag ends as one, however short it is.
class SwipeDetection : public engine::Component, public engine::PointerHandler {
public:
    /// A tie goes to the vertical, and no movement counts as down.
    static SwipeDirection GetSwipeDirection(engine::Vec2 drag) {
        if (std::abs(drag.x) > std::abs(drag.y)) return drag.x > 0 ? SwipeDirection::Right : SwipeDirection::Left;
        return drag.y > 0 ? SwipeDirection::Up : SwipeDirection::Down;
    }

    void OnDrag(const engine::PointerEvent&) override {}
    void OnEndDrag(const engine::PointerEvent& event) final {
        OnSwipe(GetSwipeDirection(event.position - event.pressPosition), event);
    }

protected:
    virtual void OnSwipe(SwipeDirection, const engine::PointerEvent&) {}
};

}  // namespace rozized
