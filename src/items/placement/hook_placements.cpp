/*
 * Lets empty items with a hanging point be placed on a hook, where CanInteractWith confirms the
 * ActionGetHooked that GetPlacePos then relies on.
 */
#include "items/placement/hook_placements.h"

#include "items/drag/item_draggable.h"
#include "items/placement/action_get_hooked.h"

namespace rozized {

using namespace engine;

ENGINE_REGISTER(ActionGetHooked);
ENGINE_REGISTER(PlacementHook);

void ActionGetHooked::Describe(Type<ActionGetHooked>& type) {
    type.Base<ActionBase>();
    type.Field("HookPos", &ActionGetHooked::hookPos);
}

bool PlacementHook::CanInteractWith(ItemBase& item) {
    return item.HasActionOfType<ActionGetHooked>() && !item.HasItemsInsideContainer() &&
           PlacementBase::CanInteractWith(item);
}

Vec2 PlacementHook::GetPlacePos(ItemDraggable& item) {
    // Measured in the item's own space, since it is still enlarged from being picked up.
    auto& hooked = *item.GetActionOfType<ActionGetHooked>();
    const Vec3 hookPoint = item.GetEntity().InverseTransformPoint(hooked.HookPos());
    // This makes GetPlacePos more than a query: each call raises the event again.
    hooked.OnHooked.Raise();
    // Puts the item's origin below the hook by the point's local height: a point 1.2 up and a hook
    // at y 5 give 3.8.
    return Vec2(Position()) - Vec2(0, std::abs(hookPoint.y));
}

}  // namespace rozized
