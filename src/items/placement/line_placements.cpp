/*
 * Places items along a horizontal line or on an area of wall, at the allowed spot nearest to where
 * they are. FitBetween settles x from the item's width, and FitInside adds a clamp on y for areas.
 * A line instead gives every item its own y.
 */
#include "items/placement/line_placements.h"

#include "items/colliders/item_colliders.h"
#include "items/drag/item_draggable.h"
#include "items/placement/action_get_placed_on_wall.h"

namespace rozized {

using namespace engine;

ENGINE_REGISTER(ActionGetPlacedOnWall);
ENGINE_REGISTER(PlacementInLine);
ENGINE_REGISTER(PlacementUILuggage);
ENGINE_REGISTER(PlacementOnWall);

float FitBetween(float x, float width, float left, float right) {
    // Between 0 and 6, an item 2 wide at x 5.5 moves to 5, while one 8 wide goes to the middle, 3.
    // Testing the width first also keeps the clamp's lower limit from passing its upper one.
    return width >= right - left ? (left + right) / 2 : Clamp(x, left + width / 2, right - width / 2);
}

void PlacementInLine::Describe(Type<PlacementInLine>& type) {
    type.Base<PlacementBase>();
    type.Field("width", &PlacementInLine::width);
}

float PlacementInLine::Width() const {
    const auto* zone = GetComponent<OverlapCollider>();
    // With neither a width nor a zone this is 0, and GetPlacePos then puts items at the centre.
    return zone && width == 0 ? zone->GetWidth(true) : width;
}

Vec2 PlacementInLine::GetPlacePos(ItemDraggable& item) {
    const Vec2 center = Position();
    const float itemWidth = item.GetBoundsCollider().GetWidth(false);
    return {FitBetween(item.Position().x, itemWidth, center.x - Width() / 2, center.x + Width() / 2), center.y};
}

void PlacementOnWall::Describe(Type<PlacementOnWall>& type) {
    type.Base<PlacementBase>();
    type.Field("placementArea", &PlacementOnWall::placementArea).Wire(Wiring::Children).Required();
}

bool PlacementOnWall::CanInteractWith(ItemBase& item) {
    return item.HasActionOfType<ActionGetPlacedOnWall>() && PlacementBase::CanInteractWith(item);
}

Vec2 PlacementOnWall::GetPlacePos(ItemDraggable& item) { return FitInside(item, *placementArea); }

Vec2 FitInside(const ItemDraggable& item, const BoxColliderBase& area) {
    const Rect bounds = area.WorldBounds();
    // Only x allows for the item's size. The height is clamped as a bare position: with an area
    // that ends at y 2, an item at 2.4 goes to 2.
    return {FitBetween(item.Position().x, item.GetBoundsCollider().GetWidth(false), bounds.min.x, bounds.max.x),
            Clamp(item.Position().y, bounds.min.y, bounds.max.y)};
}

}  // namespace rozized
