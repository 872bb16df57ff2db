#include "actions/world/made_by_tool.h"

#include "items/colliders/item_colliders.h"
#include "items/drag/item_draggable.h"
#include "items/model/order_controller.h"

namespace rozized {
namespace {

/// How much nearer than the made thing the tool's base comes to rest.
constexpr float kInFront = 0.01f;
/// A depth step smaller than any between two items.
constexpr float kNearer = 0.001f;

bool Overlap(const engine::Rect& a, const engine::Rect& b) { return a.min.x < b.max.x && b.min.x < a.max.x; }

}  // namespace

void KeepMakerInFront(ItemBase* maker, ItemDraggable& made) {
    auto* tool = dynamic_cast<ItemDraggable*>(maker);
    if (!tool || !tool->IsDragging()) return;
    tool->OnItemPlaced.Add(&made, [tool = engine::Ref(tool), made = engine::Ref(&made)](const PlacementReactionData&) {
        tool->OnItemPlaced.RemoveAll(made.Get());
        if (made->IsBeingDestroyed() || tool->GetParentContainer() != made->GetParentContainer()) return;
        if (!Overlap(tool->GetBoundsCollider().WorldBounds(), made->GetBoundsCollider().WorldBounds())) return;
        engine::Vec3 position = tool->Position();
        if (position.y < made->Position().y - kInFront) return;
        position.y = made->Position().y - kInFront;
        tool->GetEntity().SetPosition(position);
        tool->UpdateLastValidPosition();
        OrderController& order = tool->GetOrderController();
        order.SetCorrectOrder(position);
        // A container may keep its own order, by arrival; the tool then goes just in front of the thing all the same.
        const OrderController& madeOrder = made->GetOrderController();
        if (order.GetSortingOrder() < madeOrder.GetSortingOrder() || tool->Position().z >= made->Position().z) {
            order.OverrideOrder(made->Position().z - kNearer,
                                std::max(order.GetSortingOrder(), madeOrder.GetSortingOrder()));
        }
    });
}

}  // namespace rozized
