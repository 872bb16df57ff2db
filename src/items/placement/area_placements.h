#pragma once

#include "items/model/items_container.h"
#include "items/placement/placement_base.h"

namespace rozized {

class BoxColliderBase;
class CustomShape;

/// Takes items anywhere inside a region. While the region is empty, a wider item may lie on top as a lid, or one of
/// the owner's own kind may nest in it; either then keeps all others out.
class PlacementWithinAreaBase : public PlacementBase {
public:
    static void Describe(engine::Type<PlacementWithinAreaBase>& type);

    bool CanInteractWith(ItemBase& item) override;
    engine::Vec2 GetPlacePos(ItemDraggable& item) override;
    ItemsContainer* GetItemsContainer(ItemDraggable& item) override;
    std::vector<ItemBase*> GetItemsFromAllContainers() const;

    virtual engine::Vec2 GetCenterPos() const = 0;
    virtual float GetPlacementAreaMaxWidth() const = 0;
    virtual engine::Vec2 GetAreaPlacePos(ItemDraggable& item) = 0;

protected:
    void OnWire() override;
    void OnValidate(engine::Problems& problems) override;

    engine::Ref<ItemsContainer> areaContainer;

private:
    bool IncomingItemIsTheSame(const ItemBase& item) const;
    bool IncomingItemIsWider(const ItemBase& item) const;
    bool ShouldUseSameItemPos(const ItemBase& item) const;
    bool ShouldUseWiderItemPos(const ItemBase& item) const;

    bool allowWiderItems = false;
    float allowWiderMaxWidth = 0;
    bool addWiderItems = false;
    engine::Ref<engine::Entity> widerItemPos;
    engine::Ref<ItemsContainer> widerItemContainer;
    bool addSameItemInside = false;
    engine::Ref<engine::Entity> sameItemPos;
    engine::Ref<ItemsContainer> sameItemContainer;
    bool treatSameItemAsWider = false;
};

/// A rectangle, such as the top of a table.
class PlacementWithinArea : public PlacementWithinAreaBase, public IAreaWithDepth {
public:
    static void Describe(engine::Type<PlacementWithinArea>& type);

    engine::Vec2 GetCenterPos() const override;
    float GetPlacementAreaMaxWidth() const override;
    engine::Vec2 GetAreaPlacePos(ItemDraggable& item) override;
    float GetTopY() const override;
    float GetBottomY() const override;

protected:
    engine::Ref<BoxColliderBase> placementArea;
};

/// The inside of a box, into which an item sinks whatever the height it was dropped from.
class PlacementWithinBox : public PlacementWithinArea {
public:
    /// The share of the item's height that stays above the rim.
    static constexpr float MIN_OBJECT_ABOVE_PLACEMENT = 0.4f;

    engine::Vec2 GetAreaPlacePos(ItemDraggable& item) override;

private:
    void OnValidate(engine::Problems& problems) override;
};

/// A region of any outline, such as a table top drawn in perspective.
class PlacementWithinCustomShape : public PlacementWithinAreaBase, public IAreaWithDepth {
public:
    static void Describe(engine::Type<PlacementWithinCustomShape>& type);

    engine::Vec2 GetCenterPos() const override;
    float GetPlacementAreaMaxWidth() const override;
    engine::Vec2 GetAreaPlacePos(ItemDraggable& item) override;
    float GetTopY() const override;
    float GetBottomY() const override;
    void FlipOrientation(bool isFlipped) override;

    CustomShape& PlacementShape() const { return *customShape; }
    engine::Vec2 FindAvailablePos(engine::Vec2 pos, float width) const;
    bool IsFullyInside(engine::Vec2 pos, float width) const;
    /// `pos` itself when the shape is nowhere wide enough.
    engine::Vec2 FindClosestPosition(engine::Vec2 pos, float width) const;

private:
    engine::Ref<CustomShape> customShape;
};

}  // namespace rozized
