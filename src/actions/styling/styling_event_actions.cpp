/*
 * Carries out styling animation events by pairing an action on the item in use with a matching
 * action on the avatar or a brush, and leaving the change itself to the receiver. The events for
 * wearing, removing and dyeing take their item from the AnimationData and log and stop without
 * one, while the brush event searches the held items instead. A use that is handed over also ends
 * the loop of the item animation, except for removing, shaving and dipping a brush.
 */
#include "actions/styling/styling_event_actions.h"

#include "actions/styling/dress_up_actions.h"
#include "actions/styling/grooming_actions.h"
#include "actions/styling/makeup_brush_actions.h"
#include "avatar/events/animation_events_controller.h"
#include "avatar/hands/avatar_items_controller.h"
#include "dressup/catalogue/item_base_so.h"
#include "foundation/logging/log.h"
#include "items/drag/item_draggable.h"

namespace rozized {
namespace {

/// The action of the last of the items that has one, or null. Null items are passed over.
template <class T>
T* LastActionOf(const std::vector<ItemBase*>& items) {
    T* last = nullptr;
    for (const ItemBase* item : items) {
        // The search goes on after a hit: with actions on both A and C, the list A, null, C yields
        // C's.
        if (T* action = item ? item->GetActionOfType<T>() : nullptr) last = action;
    }
    return last;
}

}  // namespace

void EventAddDressUpItem::Execute(AnimationData& data) {
    ItemBase* item = GetItemBase(data);
    if (!item) return Log::Message("ApplyDressUpItem, _data.ItemBase is null");
    // The event's own item comes last so that its action wins; the spawned one counts only where
    // the item has no such action.
    const std::vector<ItemBase*> sources{events.spawnedDestroyableItem, item};

    auto* provider = LastActionOf<ActionDressUpItemProvide>(sources);
    // A provider without a piece falls through to the brushes, but one whose piece no receiver
    // takes ends here with nothing done.
    if (provider && provider->DressUpItem()) {
        for (auto* receiver : AvatarItem().GetActionsOfType<ActionDressUpItemReceive>()) {
            if (!receiver->ContainsCategory(provider->DressUpItem()->GetCategory())) continue;
            receiver->AddDressUpItem(*provider);
            // Leaving at the first receiver that accepts the category keeps the piece from being
            // added twice.
            return events.DisableLoopForItemAnimation();
        }
    } else if (auto* brush = LastActionOf<ActionDressUpBrushReceive>(sources)) {
        brush->StartAction(*item);
        events.DisableLoopForItemAnimation();
    } else if (auto* shavingBrush = item->GetActionOfType<ActionShavingBrush>()) {
        auto* chin = AvatarItem().GetActionOfType<ActionShavingBrushReceive>();
        if (chin && shavingBrush->CanInteractWith(AvatarItem())) chin->StartAction(*item);
    }
}

void EventRemoveDressUpItem::Execute(AnimationData& data) {
    const ItemBase* item = GetItemBase(data);
    if (!item) return Log::Message("ApplyDressUpItem, _data.ItemBase is null");
    auto* provider = item->GetActionOfType<ActionDressUpItemProvide>();
    auto* receiver = AvatarItem().GetActionOfType<ActionDressUpItemReceive>();
    if (provider && receiver) receiver->RemoveItems(provider->CategoriesToRemove());
}

void EventApplyColor::Execute(AnimationData& data) {
    const ItemBase* item = GetItemBase(data);
    if (!item) return Log::Message("ApplyColor, _data.ItemBase is null");
    const auto* dye = item->GetActionOfType<ActionDressUpItemColorProvide>();
    if (!dye) return engine::LogError("ApplyDressUpItem, dressUpItemProvider is null", item);
    // Unlike a piece, a dye is offered to each receiver, with its categories passed along.
    for (auto* receiver : AvatarItem().GetActionsOfType<ActionDressUpItemColorReceive>()) {
        receiver->ChangeDressUpItemColor(dye->ColorPalettes(), dye->Categories(), dye->DefaultDressUpItem());
    }
    events.DisableLoopForItemAnimation();
}

void EventSetBrushColor::Execute(AnimationData&) {
    const std::vector<ItemBase*> held = Hands().GetHeldItems();
    // Brush and paint may sit on different held items; without both of them nothing changes.
    auto* brush = LastActionOf<ActionMakeupBrushItemReceive>(held);
    const auto* paint = LastActionOf<ActionMakeupBrushItemProvide>(held);
    if (brush && paint) brush->SetupItem(paint->DressUpItem(), paint->Palette());
}

}  // namespace rozized
