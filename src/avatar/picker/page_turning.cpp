/*
 * Turns taps on the arrows and swipes over the wheel into calls for the next or previous page. The
 * swiping flag is shared by all pickers: dragging sets it, and the end of a swipe clears it.
 */
#include "avatar/picker/page_turning.h"

#include "avatar/picker/animation_select_controller_ui.h"
#include "platform/render/camera.h"

namespace rozized {

ENGINE_REGISTER(ArrowButton);
ENGINE_REGISTER(SwipeController);

void ArrowButton::Describe(engine::Type<ArrowButton>& type) {
    type.Base<SpriteButton>();
    type.Field("selectionController", &ArrowButton::selectionController).Wire(engine::Wiring::Parents).Required();
    type.Field("isLeftArrow", &ArrowButton::isLeftArrow);
}

void ArrowButton::OnPointerClick(const engine::PointerEvent& event) {
    SpriteButton::OnPointerClick(event);
    if (!IsInteractable()) return;
    // Switched off before the page is turned, so that if opening the page switches the arrow on
    // again, this does not undo it.
    SetInteractable(false);
    isLeftArrow ? selectionController->OpenPrevPage() : selectionController->OpenNextPage();
}

void SwipeController::Describe(engine::Type<SwipeController>& type) {
    type.Field("selectionController", &SwipeController::selectionController).Wire(engine::Wiring::Parents).Required();
}

void SwipeController::OnSwipe(SwipeDirection direction, const engine::PointerEvent& event) {
    // Comes before the return below, or a short slip would leave the flag set and the picker's
    // next closing would be spent on clearing it.
    CompleteSwipe();
    // A finger that has only slipped on a bubble has picked it.
    if (!SpriteButton::IsTouchMoved(event)) return;
    const bool onTheLeft =
        engine::Camera::Main()->ScreenToWorld(event.pressPosition).x < selectionController->Position().x;
    // Up on the left half and down on the right half both push the wheel clockwise. Right counts
    // as clockwise on either half; left, and the other two cases, go back a page.
    const bool clockwise =
        direction == SwipeDirection::Right || direction == (onTheLeft ? SwipeDirection::Up : SwipeDirection::Down);
    clockwise ? selectionController->OpenNextPage() : selectionController->OpenPrevPage();
}

}  // namespace rozized
