/*
 * Gives the event actions their shared access to the avatar, its hands and the item that an
 * animation is about, all reached through the events controller.
 */
#include "avatar/events/event_action_base.h"

#include "avatar/animation/animation_controller.h"
#include "avatar/events/animation_events_controller.h"
#include "avatar/hands/avatar_items_controller.h"
#include "avatar/saving/savable_avatar.h"
#include "items/drag/item_draggable.h"

namespace rozized {

ItemBase& EventActionBase::AvatarItem() const { return *events.GetSavableAvatar().GetItemBase(); }

std::string EventActionBase::AvatarId() const { return events.GetSavableAvatar().InstanceID(); }

AvatarItemsController& EventActionBase::Hands() const { return events.Hands(); }

ItemBase* EventActionBase::GetItemBase(const AnimationData& data) const {
    ItemBase* bound = data.GetItemBase(AvatarId());
    // A binding for this avatar wins over whatever the hand holds.
    return bound ? bound : Hands().GetItemFromHand(data.AnimatedBodyPart);
}

ItemBase* EventActionBase::GetSelectedItem(const AnimationData& data) const {
    ItemBase* selected = events.Animations().GetCategoriesController().GetItemDraggable();
    // The picker's item may no longer be in a hand, or there may be none; both cases fall back to
    // the definition's item.
    return std::ranges::count(Hands().GetHeldItems(), selected) > 0 ? selected : GetItemBase(data);
}

ItemBase* EventActionBase::GetItemBaseFromOtherHand(const ItemBase* currentItem) const {
    for (ItemBase* item : Hands().GetHeldItems()) {
        // The first held item that differs, so a null currentItem gives the first one held.
        if (item != currentItem) return item;
    }
    return nullptr;
}

}  // namespace rozized
