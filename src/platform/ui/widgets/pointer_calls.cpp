/*
 * Passes pointer events on to the calls bound in content, treating the three drag events as one
 * set: a call on one of them claims the whole drag.
 */
#include "platform/ui/widgets/pointer_calls.h"

namespace engine {

ENGINE_REGISTER(PointerCalls);

void PointerCalls::Describe(Type<PointerCalls>& type) {
    type.Field("onPointerDown", &PointerCalls::onPointerDown);
    type.Field("onPointerUp", &PointerCalls::onPointerUp);
    type.Field("onPointerClick", &PointerCalls::onPointerClick);
    type.Field("onBeginDrag", &PointerCalls::onBeginDrag);
    type.Field("onDrag", &PointerCalls::onDrag);
    type.Field("onEndDrag", &PointerCalls::onEndDrag);
}

void PointerCalls::OnBeginDrag(const PointerEvent&) {
    if (HandlesDrags()) onBeginDrag.Invoke();
}

void PointerCalls::OnDrag(const PointerEvent& event) {
    // With only onEndDrag bound, the steps still stay here and do not reach the base handler.
    if (!HandlesDrags()) return PointerHandler::OnDrag(event);
    onDrag.Invoke();
}

void PointerCalls::OnEndDrag(const PointerEvent&) {
    if (HandlesDrags()) onEndDrag.Invoke();
}

}  // namespace engine
