/*
 * Passes pointer events on to listeners, or to the scroll controller when a drag finds no
 * listener. redirectToScroll keeps that choice from the drag until the next press, so the release
 * goes where the drag went.
 */
#include "items/model/click_pointer_events.h"

#include "foundation/logging/log.h"
#include "items/location/scroll_controller.h"

namespace rozized {

using namespace engine;

ENGINE_REGISTER(ClickPointerEvents);

void ClickPointerEvents::OnPointerDown(const PointerEvent& event) {
    if (blockPointerEvents) return;
    Log::Message("[" + Name() + "] pointer DOWN!", Colors::lightBlue, LogArea::PointerEvents);
    redirectToScroll = false;
    OnPointerDownActions.Raise(event);
}

void ClickPointerEvents::OnDrag(const PointerEvent& event) {
    if (blockPointerEvents) return;
    if (OnDragActions.HasListeners()) return OnDragActions.Raise(event);
    if (ScrollController* scroll = ScrollController::Instance()) {
        redirectToScroll = true;
        // The press itself went to the listeners here, so the scroll controller gets a
        // pointer-down with the drag's event.
        scroll->OnPointerDown(event);
    }
}

void ClickPointerEvents::OnPointerUp(const PointerEvent& event) {
    // The up listeners hear nothing of this release, so a drag that moved the view does not end as
    // a tap.
    if (redirectToScroll) return ScrollController::Instance()->OnPointerUp(event);
    Log::Message("[" + Name() + "] pointer UP!", Colors::lightPurple, LogArea::PointerEvents);
    OnPointerUpActions.Raise(event);
}

void ClickPointerEvents::OnPointerClick(const PointerEvent& event) {
    if (!blockPointerEvents) OnPointerClickActions.Raise(event);
}

}  // namespace rozized
