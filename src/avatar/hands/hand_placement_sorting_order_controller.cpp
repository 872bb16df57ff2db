/*
 * Moves a hand's sorting group between its order inside the avatar and an order against the whole
 * scene. SetSortAtRoot remembers the inner order, and ResetValues brings it back.
 */
#include "avatar/hands/hand_placement_sorting_order_controller.h"

#include "foundation/logging/log.h"
#include "platform/render/sorting_group.h"

namespace rozized {

ENGINE_REGISTER(HandPlacementSortingOrderController);

void HandPlacementSortingOrderController::Describe(engine::Type<HandPlacementSortingOrderController>& type) {
    type.Field("sortingGroup", &HandPlacementSortingOrderController::sortingGroup)
        .Wire(engine::Wiring::Self)
        .Required();
}

void HandPlacementSortingOrderController::SetSortingOrder(int order) {
    Log::MessageFormat(LogArea::AvatarSortingOrder, "SetSortingOrder {0}", order, Colors::lightPink);
    sortingGroup->SetSortingOrder(order);
}

void HandPlacementSortingOrderController::SetSortAtRoot(int order) {
    Log::MessageFormat(LogArea::AvatarSortingOrder, "SetSortAtRoot {0}", order, Colors::lightPink);
    // Saved only on the way out of the avatar: with an inner order of 3, calls with 10 and then 20
    // still reset to 3.
    if (!sortingGroup->SortAtRoot()) orderInAvatar = sortingGroup->SortingOrder();
    sortingGroup->SetSortAtRoot(true);
    sortingGroup->SetSortingOrder(order);
}

void HandPlacementSortingOrderController::ResetValues() {
    Log::Message("Reset sorting order values", Colors::lightPink, LogArea::AvatarSortingOrder);
    // Without a root order there is nothing to restore, and `orderInAvatar` may be out of date.
    if (!sortingGroup->SortAtRoot()) return;
    sortingGroup->SetSortAtRoot(false);
    sortingGroup->SetSortingOrder(orderInAvatar);
}

}  // namespace rozized
