/*
 * Decides whether an item may go into a region, where it comes to rest and which container takes
 * it. CanInteractWith sorts the newcomer into ordinary, of the owner's kind, or wider than the
 * region; GetPlacePos and GetItemsContainer then make the same two tests in the same order, so
 * position and container agree. Subclasses supply the region's geometry: a box collider, a box
 * that items sink into, or an outline that is searched height by height for the nearest fit.
 */
#include "items/placement/area_placements.h"

#include "items/colliders/item_colliders.h"
#include "items/drag/item_draggable.h"
#include "items/placement/custom_shape.h"
#include "items/placement/line_placements.h"
#include "items/placement/spot_placements.h"

namespace rozized {

using namespace engine;

namespace {

// Height between the zones that FindClosestPosition tries: a shape 2 units tall is tried at about
// 200 heights, and a smaller step costs more lookups.
constexpr float kZoneStep = 0.01f;

/// 0 for a fixed item.
float WidthOf(const ItemBase& item) {
    // An item that is not draggable has no bounds collider to measure here, so it does not count
    // as wider than a region.
    const auto* draggable = dynamic_cast<const ItemDraggable*>(&item);
    return draggable ? draggable->GetBoundsCollider().GetWidth(false) : 0;
}

}  // namespace

ENGINE_REGISTER(PlacementWithinArea);
ENGINE_REGISTER(PlacementWithinBox);
ENGINE_REGISTER(PlacementWithinCustomShape);

void PlacementWithinAreaBase::Describe(Type<PlacementWithinAreaBase>& type) {
    using Self = PlacementWithinAreaBase;
    type.Base<PlacementBase>();
    type.Field("allowWiderItems", &Self::allowWiderItems);
    type.Field("allowWiderMaxWidth", &Self::allowWiderMaxWidth);
    type.Field("addWiderItems", &Self::addWiderItems);
    type.Field("widerItemPos", &Self::widerItemPos);
    type.Field("widerItemContainer", &Self::widerItemContainer);
    type.Field("addSameItemInside", &Self::addSameItemInside);
    type.Field("sameItemPos", &Self::sameItemPos);
    type.Field("sameItemContainer", &Self::sameItemContainer);
    type.Field("treatSameItemAsWider", &Self::treatSameItemAsWider);
    type.Field("areaContainer", &Self::areaContainer).Required();
}

void PlacementWithinAreaBase::OnWire() {
    PlacementBase::OnWire();
    // The region's items go to objectContainer unless a container is named. The two positions
    // below default to where their containers stand, so a lid or a nested item needs at least its
    // container set.
    if (!areaContainer) areaContainer = objectContainer;
    if (!widerItemPos && widerItemContainer) widerItemPos = &widerItemContainer->GetEntity();
    if (!sameItemPos && sameItemContainer) sameItemPos = &sameItemContainer->GetEntity();
}

void PlacementWithinAreaBase::OnValidate(Problems& problems) {
    PlacementBase::OnValidate(problems);
    if ((addWiderItems || addSameItemInside) && selfItem && selfItem->HasActionOfType<PlacementStackable>()) {
        problems.Report(
            fmt::format("{} shouldn't use [PlacementStackable] component, as [{}] already handles optional stacking",
                        selfItem->Name(), Name()));
    }
    // With both set, CanInteractWith would judge a wider item by allowWiderMaxWidth alone, while
    // GetPlacePos would still send it to the lid's position.
    if (allowWiderItems && addWiderItems) {
        problems.Report(Name() + " shouldn't use both [allowWiderItems] and [addWiderItems] at the same time");
    }
}

bool PlacementWithinAreaBase::IncomingItemIsTheSame(const ItemBase& item) const {
    // An owner without an ID matches nothing, so two items that both lack one do not count as the
    // same kind.
    return selfItem->HasItemID() && item.GetItemID() == selfItem->GetItemID();
}

bool PlacementWithinAreaBase::IncomingItemIsWider(const ItemBase& item) const {
    // An item exactly as wide as the region still counts as ordinary.
    return WidthOf(item) > GetPlacementAreaMaxWidth();
}

bool PlacementWithinAreaBase::ShouldUseSameItemPos(const ItemBase& item) const {
    return addSameItemInside && !treatSameItemAsWider && IncomingItemIsTheSame(item);
}

bool PlacementWithinAreaBase::ShouldUseWiderItemPos(const ItemBase& item) const {
    // With treatSameItemAsWider, an item of the owner's kind goes to the lid's place even if it is
    // narrow enough to fit inside.
    return (treatSameItemAsWider && IncomingItemIsTheSame(item)) || (addWiderItems && IncomingItemIsWider(item));
}

std::vector<ItemBase*> PlacementWithinAreaBase::GetItemsFromAllContainers() const {
    return ItemsContainer::ItemsOf({widerItemContainer, sameItemContainer, areaContainer});
}

bool PlacementWithinAreaBase::CanInteractWith(ItemBase& item) {
    if (!PlacementBase::CanInteractWith(item)) return false;
    const std::vector<ItemBase*> present = GetItemsFromAllContainers();
    const auto fillsRegion = [this](const ItemBase* each) {
        return IncomingItemIsTheSame(*each) || IncomingItemIsWider(*each);
    };
    // Ordinary items share the region with each other, but not with one that fills it.
    if (!fillsRegion(&item)) return std::ranges::none_of(present, fillsRegion);
    if (IncomingItemIsTheSame(item) && !treatSameItemAsWider) return addSameItemInside && present.empty();
    // Reached by wider items and by those of the owner's kind that are treated as wider. With a
    // region 2 wide and allowWiderMaxWidth at 3, an item of 2.5 is accepted and one of 3.5 is not.
    // Without allowWiderItems, a lid needs addWiderItems and an empty region.
    return allowWiderItems ? WidthOf(item) <= allowWiderMaxWidth : addWiderItems && present.empty();
}

Vec2 PlacementWithinAreaBase::GetPlacePos(ItemDraggable& item) {
    if (ShouldUseSameItemPos(item)) return sameItemPos->Position();
    if (ShouldUseWiderItemPos(item)) return widerItemPos->Position();
    return GetAreaPlacePos(item);
}

ItemsContainer* PlacementWithinAreaBase::GetItemsContainer(ItemDraggable& item) {
    if (ShouldUseSameItemPos(item)) return sameItemContainer;
    return ShouldUseWiderItemPos(item) ? widerItemContainer : areaContainer;
}

void PlacementWithinArea::Describe(Type<PlacementWithinArea>& type) {
    type.Base<PlacementWithinAreaBase>();
    type.Field("placementArea", &PlacementWithinArea::placementArea).Wire(Wiring::Children).Required();
}

Vec2 PlacementWithinArea::GetCenterPos() const { return placementArea->GetCenterPos(); }
float PlacementWithinArea::GetPlacementAreaMaxWidth() const { return placementArea->GetWidth(false); }
float PlacementWithinArea::GetTopY() const { return placementArea->GetSidePosition(ColSide::Top, false); }
float PlacementWithinArea::GetBottomY() const { return placementArea->GetSidePosition(ColSide::Bot, false); }
Vec2 PlacementWithinArea::GetAreaPlacePos(ItemDraggable& item) { return FitInside(item, *placementArea); }

Vec2 PlacementWithinBox::GetAreaPlacePos(ItemDraggable& item) {
    const Rect box = placementArea->WorldBounds();
    const float sunk = (1 - MIN_OBJECT_ABOVE_PLACEMENT) * item.GetBoundsCollider().GetSize(false).y;
    // An item 1 high sinks 0.6 below the rim, so in a box from y 1 to 2 it rests at 1.4. One 3
    // high would sink 1.8, past the bottom, and the clamp holds it at 1.
    return {FitInside(item, *placementArea).x, Clamp(box.max.y - sunk, box.min.y, box.max.y)};
}

void PlacementWithinBox::OnValidate(Problems& problems) {
    PlacementWithinArea::OnValidate(problems);
    const auto* owner = selfItem.As<ItemDraggable>();
    // The rule below binds only a draggable owner with exactly two click events.
    if (!owner || owner->GetClickPointerEvents().size() != 2) return;
    const BoundsCollider& bounds = owner->GetBoundsCollider();
    if (bounds.PlaceBehindContainer() == areaContainer) return;
    problems.Report(fmt::format("{} should use {} for {} [PlaceBehindContainer]", owner->Name(), areaContainer->Name(),
                                bounds.Name()));
}

void PlacementWithinCustomShape::Describe(Type<PlacementWithinCustomShape>& type) {
    type.Base<PlacementWithinAreaBase>();
    type.Field("customShape", &PlacementWithinCustomShape::customShape).Wire(Wiring::Children).Required();
}

Vec2 PlacementWithinCustomShape::GetCenterPos() const { return customShape->GetCenterPosition(); }
float PlacementWithinCustomShape::GetPlacementAreaMaxWidth() const { return customShape->GetMaxWidth(); }
float PlacementWithinCustomShape::GetTopY() const { return customShape->GetYBounds().y; }
float PlacementWithinCustomShape::GetBottomY() const { return customShape->GetYBounds().x; }

Vec2 PlacementWithinCustomShape::GetAreaPlacePos(ItemDraggable& item) {
    return FindAvailablePos(item.Position(), WidthOf(item));
}

void PlacementWithinCustomShape::FlipOrientation(bool isFlipped) {
    PlacementWithinAreaBase::FlipOrientation(isFlipped);
    // A half turn about the vertical axis mirrors the outline and leaves its heights as they were.
    customShape->GetEntity().SetLocalEulerAngles({0, isFlipped ? 180 : 0, 0});
}

bool PlacementWithinCustomShape::IsFullyInside(Vec2 pos, float width) const {
    // The comparisons are strict, so an item that just touches an edge is not inside. Height needs
    // its own test because GetShapeZone also answers for heights beyond the outline, with the
    // width of the end line.
    return GetBottomY() < pos.y && pos.y < GetTopY() && customShape->GetShapeZone(pos.y).Surrounds(pos.x, width);
}

Vec2 PlacementWithinCustomShape::FindAvailablePos(Vec2 pos, float width) const {
    if (IsFullyInside(pos, width)) return pos;
    const Vec2 closest = FindClosestPosition(pos, width);
    // Getting the same position back means that no zone was wide enough or that the item just
    // touches an edge. It is then centred at its own height: in a zone from 2 to 3, an item 4 wide
    // goes to x 2.5.
    return glm::distance(closest, pos) < 1e-5f ? Vec2(customShape->GetShapeZone(pos.y).CenterX(), pos.y) : closest;
}

Vec2 PlacementWithinCustomShape::FindClosestPosition(Vec2 pos, float width) const {
    const float minY = GetBottomY(), maxY = GetTopY();
    std::optional<Vec2> closest;
    // The bounds are found once and passed on, since finding them walks all the lines. Without
    // lines minY exceeds maxY, so the loop does not run and pos comes back.
    for (float y = minY; y < maxY; y += kZoneStep) {
        const CustomShape::ShapeZone zone = customShape->GetShapeZone(y, minY, maxY);
        if (zone.Width() < width) continue;
        const Vec2 candidate(FitBetween(pos.x, width, zone.MinX, zone.MaxX), zone.YPos);
        // Of two equally near candidates the lower one stays, since the scan goes upwards and a
        // later one must be strictly nearer.
        if (!closest || glm::distance(candidate, pos) < glm::distance(*closest, pos)) closest = candidate;
    }
    return closest.value_or(pos);
}

}  // namespace rozized
