/*
 * Randomises the avatar's outfit on a tap, unless the button is not interactable or the touch has
 * moved, which keeps a drag from counting as a tap.
 */
#include "dressup/screen/random_outfit.h"

#include "dressup/outfit/attachments_handler.h"

namespace rozized {

ENGINE_REGISTER(RandomOutfit);

void RandomOutfit::Describe(engine::Type<RandomOutfit>& type) {
    type.Base<SpriteButton>();
    type.Field("attachmentsHandler", &RandomOutfit::attachmentsHandler).Wire(engine::Wiring::Nearby).Required();
}

void RandomOutfit::OnPointerClick(const engine::PointerEvent& event) {
    if (IsInteractable() && !IsTouchMoved(event)) attachmentsHandler->RandomizeAvatar();
}

}  // namespace rozized
