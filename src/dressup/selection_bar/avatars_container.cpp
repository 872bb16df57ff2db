/*
 * Fits the placement and overlap areas of the avatars to the size of the bar, and blocks or
 * unblocks the overlap interaction.
 */
#include "dressup/selection_bar/avatars_container.h"

#include "dressup/selection_bar/avatar_slot_placement.h"
#include "dressup/selection_bar/savable_avatar_selection_slot.h"
#include "items/interactions/overlap_interaction.h"
#include "platform/physics/collider.h"

namespace rozized {

ENGINE_REGISTER(AvatarsContainer);

void AvatarsContainer::Describe(engine::Type<AvatarsContainer>& type) {
    using engine::Wiring;
    type.Field("avatarPlacementArea", &AvatarsContainer::avatarPlacementArea).Required();
    type.Field("avatarOverlapArea", &AvatarsContainer::avatarOverlapArea).Required();
    type.Field("avatarSelectionSlotPrefab", &AvatarsContainer::avatarSelectionSlotPrefab)
        .Wire(Wiring::Children)
        .Required();
    type.Field("overlapInteraction", &AvatarsContainer::overlapInteraction).Wire(Wiring::Children).Required();
    type.Field("AvatarSlotPlacement", &AvatarsContainer::avatarSlotPlacement).Wire(Wiring::Children).Required();
}

void AvatarsContainer::SetCollidersWidth(float width) {
    // Each setter keeps the other dimension as it is, so width and height can be set in any order.
    for (engine::BoxCollider* box : {avatarPlacementArea, avatarOverlapArea}) box->SetSize({width, box->Size().y});
}

void AvatarsContainer::SetCollidersHeight(float barHeight) {
    for (engine::BoxCollider* box : {avatarPlacementArea, avatarOverlapArea}) {
        // A bar 10 high gives zones (10 + 10) * 0.9 = 18 high. Centred 5 below the origin, they
        // reach from 4 above it to 14 below.
        box->SetSize({box->Size().x, (barHeight + OFFSET) * 0.9f});
        box->SetOffset({0, -OFFSET / 2});
    }
}

void AvatarsContainer::EnableInteractions(bool enable) { overlapInteraction->SetBlockInteraction(!enable); }

}  // namespace rozized
