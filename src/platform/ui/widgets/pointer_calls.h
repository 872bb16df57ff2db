#pragma once

#include "platform/input/pointer.h"
#include "platform/scene/calls.h"
#include "platform/scene/component.h"

namespace engine {

/// Calls methods that content names when a finger works its object: on the press, the release, a tap, and the start,
/// steps and end of a drag. With no drag calls it leaves drags to the objects above it.
class PointerCalls : public Component, public PointerHandler {
public:
    static void Describe(Type<PointerCalls>& type);

private:
    void OnPointerDown(const PointerEvent&) override { onPointerDown.Invoke(); }
    void OnPointerUp(const PointerEvent&) override { onPointerUp.Invoke(); }
    void OnPointerClick(const PointerEvent&) override { onPointerClick.Invoke(); }
    void OnBeginDrag(const PointerEvent&) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override;
    bool HandlesDrags() const { return !onBeginDrag.IsEmpty() || !onDrag.IsEmpty() || !onEndDrag.IsEmpty(); }

    Calls onPointerDown;
    Calls onPointerUp;
    Calls onPointerClick;
    Calls onBeginDrag;
    Calls onDrag;
    Calls onEndDrag;
};

}  // namespace engine
