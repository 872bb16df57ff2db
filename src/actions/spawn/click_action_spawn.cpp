/*
 * Turns a press or a tap into one spawn at the object's own position, depending on usePointerDown.
 */
#include "actions/spawn/click_action_spawn.h"

#include "items/model/click_pointer_events.h"

namespace rozized {

ENGINE_REGISTER(ClickActionSpawn);

void ClickActionSpawn::Describe(engine::Type<ClickActionSpawn>& type) {
    type.Base<ItemDispenser>();
    type.Field("usePointerDown", &ClickActionSpawn::usePointerDown);
    type.Field("clickPointerEvents", &ClickActionSpawn::clickPointerEvents).Wire(engine::Wiring::Nearby);
}

void ClickActionSpawn::OnCreate() {
    // The press listener does the work here, and ExecuteClickAction then does nothing, so one
    // touch does not spawn twice.
    if (usePointerDown) clickPointerEvents->OnPointerDownActions.Add(this, [this] { ExecuteSpawnAction(Position()); });
}

void ClickActionSpawn::ExecuteClickAction() {
    if (!usePointerDown) ExecuteSpawnAction(Position());
}

}  // namespace rozized
