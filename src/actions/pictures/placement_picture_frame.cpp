/*
 * Accepts only draggable items with a click action that opens a picture, and tells them where to
 * hang.
 */
#include "actions/pictures/placement_picture_frame.h"

#include "actions/pictures/click_view_picture.h"
#include "items/drag/item_draggable.h"

namespace rozized {

using namespace engine;

ENGINE_REGISTER(PlacementPictureFrame);

void PlacementPictureFrame::Describe(Type<PlacementPictureFrame>& type) {
    type.Base<PlacementBase>();
    type.Field("placementPos", &PlacementPictureFrame::placementPos);
}

Vec2 PlacementPictureFrame::GetPlacePos(ItemDraggable&) {
    return (placementPos ? *placementPos : GetEntity()).Position();
}

bool PlacementPictureFrame::CanInteractWith(ItemBase& item) {
    const auto* draggable = dynamic_cast<ItemDraggable*>(&item);
    // The cast gives null for an item that cannot be dragged, so that test must stand before the
    // others.
    return draggable && draggable->HasClickActionOfType<ClickViewPicture>() && PlacementBase::CanInteractWith(item);
}

}  // namespace rozized
