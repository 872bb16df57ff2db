#pragma once

#include "platform/engine.h"
#include "platform/ui/widgets/scroll_view.h"

namespace rozized {

/// A scroll view that reports the phases of a drag, each after it has acted on it, and that can be held still.
class ScrollRectExtended : public engine::ScrollView {
public:
    void OnPotentialDrag(const engine::PointerEvent& event) override;
    void OnBeginDrag(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnEndDrag(const engine::PointerEvent& event) override;

    // Each replaces all listeners of its event.
    void SubscribeToOnBeginDrag(engine::Owner owner, std::function<void()> action);
    void SubscribeToOnEndDrag(engine::Owner owner, std::function<void()> action);

    /// The steps of a drag are ignored; its begin and end are not.
    bool BlockDragging = false;

    engine::Event<> onBeginDrag, onEndDrag;
    engine::Event<const engine::PointerEvent&> OnPotentialDragAction, OnDragStartAction, OnDragAction, OnDragEndAction;
};

}  // namespace rozized
