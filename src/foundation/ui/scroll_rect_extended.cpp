/*
 * Forwards the phases of a drag to ScrollView first and raises its own events second. Begin and
 * end raise a plain event before the one that carries the pointer.
 */
#include "foundation/ui/scroll_rect_extended.h"

namespace rozized {

ENGINE_REGISTER(ScrollRectExtended);

void ScrollRectExtended::OnPotentialDrag(const engine::PointerEvent& event) {
    ScrollView::OnPotentialDrag(event);
    OnPotentialDragAction.Raise(event);
}

void ScrollRectExtended::OnBeginDrag(const engine::PointerEvent& event) {
    ScrollView::OnBeginDrag(event);
    onBeginDrag.Raise();
    OnDragStartAction.Raise(event);
}

void ScrollRectExtended::OnDrag(const engine::PointerEvent& event) {
    // Returning here holds back both the scrolling and OnDragAction.
    if (BlockDragging) return;
    ScrollView::OnDrag(event);
    OnDragAction.Raise(event);
}

void ScrollRectExtended::OnEndDrag(const engine::PointerEvent& event) {
    ScrollView::OnEndDrag(event);
    onEndDrag.Raise();
    OnDragEndAction.Raise(event);
}

void ScrollRectExtended::SubscribeToOnBeginDrag(engine::Owner owner, std::function<void()> action) {
    // Listeners of other owners go too, while those of OnDragStartAction stay.
    onBeginDrag.Clear();
    onBeginDrag.Add(owner, std::move(action));
}

void ScrollRectExtended::SubscribeToOnEndDrag(engine::Owner owner, std::function<void()> action) {
    onEndDrag.Clear();
    onEndDrag.Add(owner, std::move(action));
}

}  // namespace rozized
