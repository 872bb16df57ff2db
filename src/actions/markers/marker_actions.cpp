/*
 * Registers the marker actions and describes their fields to the engine. The markers do no work
 * themselves: other code looks for one on an item and reads its value, as
 * PlacementActionCreditCard does to get the card's sprite.
 */
#include "actions/markers/marker_actions.h"

#include "items/interactions/overlap_interaction.h"
#include "platform/assets/not_placed.h"
#include "platform/render/sprite_renderer.h"

namespace rozized {

using namespace engine;

ENGINE_REGISTER(ActionBlockPacking);
ENGINE_REGISTER(ActionCreditCardProvider);
ENGINE_REGISTER(ActionDraggableDestroyable);
ENGINE_REGISTER(ActionMoneyProvider);
ENGINE_REGISTER(ActionMusicDisc);
ENGINE_REGISTER(ActionOverlapControl);
ENGINE_NOT_PLACED(ActionOverlapControl, "editor data that nothing reads while the game runs");

void ActionCreditCardProvider::Describe(Type<ActionCreditCardProvider>& type) {
    type.Base<ActionBase>();
    // CardVisual() dereferences this without a check, so a card without a sprite cannot be used in
    // the slot.
    type.Field("cardVisual", &ActionCreditCardProvider::cardVisual).Wire(Wiring::Nearby).Required();
}

void ActionDraggableDestroyable::Describe(Type<ActionDraggableDestroyable>& type) {
    type.Base<ActionBase>();
    // Not required: an item that leaves it out stays ItemDestroyableType::None.
    type.Field("destroyableType", &ActionDraggableDestroyable::destroyableType);
    type.Shorthand("destroyableType");
}

void ActionMoneyProvider::Describe(Type<ActionMoneyProvider>& type) {
    type.Base<ActionBase>();
    // The key is spelled differently from the member. Stored data uses the key, so renaming the
    // member must leave it alone.
    type.Field("MoneyAmount", &ActionMoneyProvider::moneyAmount).Required();
}

void ActionMusicDisc::Describe(Type<ActionMusicDisc>& type) {
    type.Base<ActionBase>();
    type.Field("SoundtrackClipName", &ActionMusicDisc::soundtrackClipName).Required();
}

void ActionOverlapControl::Describe(Type<ActionOverlapControl>& type) {
    type.Base<ActionBase>();
    type.Field("overlapInteractions", &ActionOverlapControl::overlapInteractions).Wire(Wiring::Children);
}

}  // namespace rozized
