/*
 * Sizes one shelf to the width, height and scale its caller hands in. The clamped scale goes on
 * the collider's parent and the widths are divided by it; the row picks the drop zone, and the
 * sorting group and the collider end up at one shared spot.
 */
#include "dressup/selection_bar/items_selection_slot.h"

#include "items/saving/savable_static_container.h"
#include "platform/physics/collider.h"
#include "platform/render/sorting_group.h"

namespace rozized {

ENGINE_REGISTER(ItemsSelectionSlot);

void ItemsSelectionSlot::Describe(engine::Type<ItemsSelectionSlot>& type) {
    using engine::Wiring;
    type.Field("boxCollider", &ItemsSelectionSlot::boxCollider).Required();
    type.Field("overlapInteraction", &ItemsSelectionSlot::overlapInteraction).Required();
    type.Field("placementAreaPos", &ItemsSelectionSlot::placementAreaPos);
    type.Field("SavableStaticContainer", &ItemsSelectionSlot::savableStaticContainer).Wire(Wiring::Children).Required();
    type.Field("SortingGroup", &ItemsSelectionSlot::sortingGroup).Required();
}

void ItemsSelectionSlot::SetBoxColliderSize(float width, float height, float scale, int row) {
    scale = engine::Clamp(scale, SCALE_RANGE.x, SCALE_RANGE.y);
    boxCollider->GetEntity().Parent()->SetLocalScale({scale, scale, 1});
    // A width of 1.7 at scale 0.85 becomes 2 local units, which the scaled parent brings back to
    // 1.7.
    boxCollider->SetSize({width / scale, height / 3});
    boxCollider->SetOffset({0, height / 6});
    overlapInteraction->SetSize(engine::Vec2(width, row == 0 ? HEIGHT_1 : HEIGHT_2) / scale);
    overlapInteraction->SetOffset({0, row == 0 ? OFFSET_1 : OFFSET_2});

    const engine::Vec3 place(placementAreaPos.x, placementAreaPos.y / scale, 0);
    sortingGroup->GetEntity().SetLocalPosition(place);
    boxCollider->GetEntity().SetLocalPosition(place);
}

}  // namespace rozized
