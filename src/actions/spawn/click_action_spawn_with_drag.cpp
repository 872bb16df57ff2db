/*
 * Follows each finger by its pointer id to tell a pull from a tap. The first drag event spawns an
 * item, which gets the pointer at the end of the frame; lifting the finger passes the release on
 * to it, or spawns an item if there was no drag.
 */
#include "actions/spawn/click_action_spawn_with_drag.h"

#include "foundation/sound/sound_manager.h"
#include "items/drag/item_draggable.h"
#include "items/model/click_pointer_events.h"

namespace rozized {

using namespace engine;

ENGINE_REGISTER(ClickActionSpawnWithDrag);

void ClickActionSpawnWithDrag::Describe(Type<ClickActionSpawnWithDrag>& type) {
    type.Base<ItemDispenser>();
    type.Field("clickPointerEvents", &ClickActionSpawnWithDrag::clickPointerEvents).Wire(Wiring::Nearby).Required();
    type.Field("spawnSound", &ClickActionSpawnWithDrag::spawnSound);
}

void ClickActionSpawnWithDrag::OnCreate() {
    clickPointerEvents->OnDragActions.Add(this, &ClickActionSpawnWithDrag::OnDrag);
    clickPointerEvents->OnPointerUpActions.Add(this, &ClickActionSpawnWithDrag::OnPointerUp);
}

ItemDraggable* ClickActionSpawnWithDrag::Spawn() {
    ItemDraggable* item = ExecuteSpawnAction(Position());
    if (item) SoundManager::PlaySoundSpatial(spawnSound, Position());
    return item;
}

void ClickActionSpawnWithDrag::OnDrag(const PointerEvent& event) {
    if (pulled.contains(event.pointerId)) return;
    // A null result is stored too, so that a dispenser with nothing left is not asked again on
    // each move and the release does not pass for a tap.
    pulled[event.pointerId] = Spawn();
    Start(HandOver(event));
}

Routine ClickActionSpawnWithDrag::HandOver(PointerEvent event) {
    co_await EndOfFrame();
    // Looked up anew after the wait, because the finger may have been lifted or the item destroyed
    // in the meantime.
    const auto held = pulled.find(event.pointerId);
    if (held == pulled.end() || !held->second) co_return;
    held->second->OnPointerDown(event);
    held->second->OnDrag(event);
}

void ClickActionSpawnWithDrag::OnPointerUp(const PointerEvent& event) {
    // Taking the entry out lets the next touch with the same id begin afresh.
    const auto held = pulled.extract(event.pointerId);
    if (!held) {
        Spawn();
    } else if (held.mapped()) {
        held.mapped()->OnPointerUp(event);
    }
}

}  // namespace rozized
