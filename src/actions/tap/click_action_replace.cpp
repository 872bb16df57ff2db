/*
 * Swaps a tapped item for a new one made from replacePrefab, optionally with more copies stacked
 * on top. If an avatar holds the item, its item animation can forbid the swap, and the new item is
 * fitted to the hand.
 */
#include "actions/tap/click_action_replace.h"

#include "avatar/animation/animation_controller.h"
#include "avatar/hands/avatar_items_controller.h"
#include "avatar/saving/savable_avatar.h"
#include "items/effects/effects_manager.h"
#include "items/model/items_container.h"
#include "items/placement/spot_placements.h"

namespace rozized {

using namespace engine;

namespace {

const SavableAvatar* HolderOf(const ItemBase& item) {
    // The result is null for an item outside a container, or in one whose owner is not an avatar.
    const ItemsContainer* container = item.GetParentContainer();
    const ItemBase* owner = container ? container->SelfItem() : nullptr;
    return owner ? dynamic_cast<SavableAvatar*>(owner->GetSavableItem()) : nullptr;
}

}  // namespace

ENGINE_REGISTER(ClickActionReplace);

void ClickActionReplace::Describe(Type<ClickActionReplace>& type) {
    using Self = ClickActionReplace;
    type.Field("useParticles", &Self::useParticles);
    type.Field("replacePrefab", &Self::replacePrefab).Required();
    type.Shorthand("replacePrefab");
    type.Field("allowReplaceItemWhenAnimationIsPlaying", &Self::allowReplaceItemWhenAnimationIsPlaying);
    type.Field("spawnAdditionalCount", &Self::spawnAdditionalCount);
    type.Field("selfItem", &Self::selfItem).Wire(Wiring::Parents).Required();
}

void ClickActionReplace::ExecuteClickAction() {
    // A further tap during destruction would otherwise spawn a second set.
    if (selfItem->IsBeingDestroyed()) return;
    const SavableAvatar* holder = HolderOf(*selfItem);
    const bool inUse = holder && holder->GetAnimationController().IsAnimationPlaying(TrackName::Item);
    if (inUse && !allowReplaceItemWhenAnimationIsPlaying) return;

    ItemDraggable* latest = &ItemDraggable::InstantiateAndInheritParams(replacePrefab, *selfItem);
    if (holder) AvatarItemsController::FixItemPositionInHand(latest);
    Sparkle(*latest);
    for (int count = 0; count < spawnAdditionalCount; ++count) {
        // Each copy starts on the one before: a count of 2 gives three items, the third resting on
        // the second.
        const Ref top = latest->GetActionOfType<PlacementStackable>();
        latest = &ItemDraggable::InstantiateAndStartAction(replacePrefab, latest->Position(), *top);
        Sparkle(*latest);
    }
    // The old item goes last because the first new one inherits its parameters from it.
    selfItem->DestroyItem(true);
}

void ClickActionReplace::Sparkle(ItemDraggable& item) const {
    if (useParticles) EffectsManager::SpawnItemChangeParticles(item);
}

}  // namespace rozized
