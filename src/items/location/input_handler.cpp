#include "items/location/input_handler.h"

#include "platform/input/input.h"
#include "platform/render/camera.h"

namespace rozized {

using namespace engine;

void InputHandler::SetTouchId(const PointerEvent& event) {
    eventData = event;
    lastScreenPos = event.position;
    grabPoint.reset();
}

void InputHandler::GrabAtPress() {
    if (const Camera* camera = Camera::Main()) grabPoint = Vec3(camera->ScreenToWorld(eventData.position), 0);
}

bool InputHandler::HasSameId(const PointerEvent& event) const { return event.pointerId == eventData.pointerId; }

Vec3 InputHandler::GetScreenPos() const {
    if (const Touch* touch = Input::FindTouch(eventData.pointerId)) lastScreenPos = touch->position;
    return {lastScreenPos, 0};
}

Vec3 InputHandler::GetWorldPos() const { return {Camera::Main()->ScreenToWorld(GetScreenPos()), 0}; }

}  // namespace rozized
