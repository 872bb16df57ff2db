#pragma once

#include "items/model/item_base.h"
#include "items/placement/placement_base.h"

namespace rozized {

/// Takes items to `placePos`, or to its own object.
class PlacementAtPoint : public PlacementBase {
public:
    static void Describe(engine::Type<PlacementAtPoint>& type);

    engine::Vec2 GetPlacePos(ItemDraggable&) override { return PlacePos().Position(); }

protected:
    engine::Entity& PlacePos() const { return placePos ? *placePos : GetEntity(); }
    /// The base rule, for a placement that holds one item at most.
    bool HasRoomFor(ItemBase& item);

private:
    engine::Ref<engine::Entity> placePos;
};

}  // namespace rozized
