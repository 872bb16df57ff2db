#pragma once

#include "items/placement/placement_base.h"

namespace rozized {

class BoxColliderBase;

/// The x nearest to `x` at which something this wide lies between the two ends; their middle when it cannot.
float FitBetween(float x, float width, float left, float right);
/// The position nearest to the item's at which it stands inside the area.
engine::Vec2 FitInside(const ItemDraggable& item, const BoxColliderBase& area);

/// A horizontal line, centred on this object, along which items stand.
class PlacementInLine : public PlacementBase {
public:
    static void Describe(engine::Type<PlacementInLine>& type);

    engine::Vec2 GetPlacePos(ItemDraggable& item) override;
    /// That of the zone beside it, unless content gives one.
    float Width() const;

protected:
    float width = 0;
};

/// The line of the luggage bar.
class PlacementUILuggage : public PlacementInLine {
protected:
    BlockedPlacements Kind() const override { return BlockedPlacements::UILuggage; }
};

/// An area of wall for the items that stick to one.
class PlacementOnWall : public PlacementBase {
public:
    static void Describe(engine::Type<PlacementOnWall>& type);

    bool CanInteractWith(ItemBase& item) override;
    engine::Vec2 GetPlacePos(ItemDraggable& item) override;

private:
    engine::Ref<BoxColliderBase> placementArea;
};

}  // namespace rozized
