#pragma once

#include "platform/engine.h"
#include "platform/input/pointer.h"

namespace rozized {

/// Hands the touches of the collider beside it to listeners. A drag to which nobody listens scrolls the view.
class ClickPointerEvents : public engine::Component, public engine::PointerHandler {
public:
    using Listeners = engine::Event<const engine::PointerEvent&>;

    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    void OnPointerClick(const engine::PointerEvent& event) override;

    /// Swallows all but releases.
    bool BlockPointerEvents() const { return blockPointerEvents; }
    void SetBlockPointerEvents(bool block) { blockPointerEvents = block; }
    /// A drag goes to a listener, not to the scroll.
    bool TakesDrags() const { return OnDragActions.HasListeners(); }

    Listeners OnPointerDownActions, OnDragActions, OnPointerUpActions, OnPointerClickActions;

private:
    bool blockPointerEvents = false;
    bool redirectToScroll = false;
};

}  // namespace rozized
