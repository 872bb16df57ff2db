/*
 * Listens to its relays and takes a release as a tap if a press came before it and was not
 * cancelled. isClicked carries the press over to the release; a tap then raises OnClick and runs
 * the click actions in list order.
 */
#include "items/model/click_handler.h"

namespace rozized {

using namespace engine;

ENGINE_REGISTER(ClickHandler);

void ClickHandler::Describe(Type<ClickHandler>& type) {
    type.Field("pointerEvents", &ClickHandler::pointerEvents).Wire(Wiring::Nearby).Required();
    type.Field("optionalClickPointers", &ClickHandler::optionalClickPointers);
    type.Field("clickActions", &ClickHandler::clickActions).Wire(Wiring::Self);
}

void ClickHandler::OnCreate() {
    const auto listenTo = [this](ClickPointerEvents& relay) {
        relay.OnPointerDownActions.Add(this, &ClickHandler::OnPointerDown);
        relay.OnPointerUpActions.Add(this, &ClickHandler::OnPointerUp);
    };
    listenTo(*pointerEvents);
    for (const auto& relay : optionalClickPointers) listenTo(*relay);
}

void ClickHandler::OnPointerDown(const PointerEvent&) { isClicked = true; }

void ClickHandler::OnPointerUp(const PointerEvent&) {
    // The exchange comes first, so a blocked release still uses up the press, which cannot become
    // a tap once the block is lifted.
    if (std::exchange(isClicked, false) && !blockClick) HandleClickEvent();
}

void ClickHandler::HandleClickEvent() {
    OnClick.Raise();
    for (const auto& action : clickActions) action->HandleClick();
}

void ClickHandler::CancelClickActions() {
    // Without this the release that follows would still count as a tap.
    isClicked = false;
    for (const auto& action : clickActions) action->CancelClick();
}

}  // namespace rozized
