#include "items/placement/hook_placements.h"

#include "actions/drag/drag_action_unfold.h"
#include "actions/markers/action_get_hooked.h"
#include "items/drag/item_draggable.h"

namespace rozized {

using namespace engine;

ENGINE_REGISTER(PlacementHook);

bool PlacementHook::CanInteractWith(ItemBase& item) {
    return item.HasActionOfType<ActionGetHooked>() && !item.HasItemsInsideContainer() &&
           PlacementBase::CanInteractWith(item);
}

Vec2 PlacementHook::GetPlacePos(ItemDraggable& item) {
    // Measured in the item's own space, since it is still enlarged from being picked up.
    const Vec3 hookPoint = item.GetEntity().InverseTransformPoint(item.GetActionOfType<ActionGetHooked>()->HookPos());
    if (auto* unfold = item.GetActionOfType<DragActionUnfold>()) unfold->OnGetHooked();
    return Vec2(Position()) - Vec2(0, std::abs(hookPoint.y));
}

}  // namespace rozized
