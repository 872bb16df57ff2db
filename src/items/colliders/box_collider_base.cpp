/*
 * Answers geometric questions about an item's box: its size, its sides, and how far another box
 * lies inside or over it. Overlaps start from the collider's world bounds, while sizes come from
 * the collider's own size, with or without the object's scale. Questions that take a position go
 * through BoundsAt, so a place can be tried without moving the object.
 */
#include "items/colliders/box_collider_base.h"

#include "items/model/item_base.h"
#include "platform/physics/collider.h"

namespace rozized {

using namespace engine;

ENGINE_REGISTER(BoxColliderBase);

void BoxColliderBase::Describe(Type<BoxColliderBase>& type) {
    type.Field("col", &BoxColliderBase::col).Wire(Wiring::Self).Required();
}

void BoxColliderBase::SetBox(Vec2 size, Vec2 offset) {
    col->SetSize(size);
    col->SetOffset(offset);
}

Rect BoxColliderBase::WorldBounds() const { return col->Bounds(); }

Vec2 BoxColliderBase::GetSize(bool useScale) const {
    // A mirrored object has a negative scale; the absolute value keeps the size positive.
    return useScale ? col->Size() * glm::abs(Vec2(GetEntity().LossyScale())) : col->Size();
}

Vec2 BoxColliderBase::GetSizeForItem(const ItemBase& item, ItemRotation rotation) const {
    const auto* poses = item.GetActionOfType<IItemPoses>();
    return poses ? poses->GetBoundsForRotation(rotation) : GetSize(false);
}

float BoxColliderBase::GetSidePosition(ColSide side, bool useScale) const {
    const Rect box = Rect::Around(GetCenterPos(), GetSize(useScale));
    switch (side) {
        case ColSide::Top: return box.max.y;
        case ColSide::Bot: return box.min.y;
        case ColSide::Right: return box.max.x;
        case ColSide::Left: return box.min.x;
    }
    return 0;
}

bool BoxColliderBase::IsColliderFullyInside(const BoxColliderBase& inside) const {
    const Rect own = WorldBounds(), other = inside.WorldBounds();
    // Both boxes are upright, so two opposite corners inside mean that the whole box is inside.
    return own.Contains(other.min) && own.Contains(other.max);
}

bool BoxColliderBase::IsColliderInsideByWidth(const BoxColliderBase& inside) const {
    const Rect own = WorldBounds();
    // Tests the two ends of the other box's middle line. Its top and bottom may stick out, but its
    // centre height must lie within this box.
    const Vec2 center = inside.GetCenterPos(), half(inside.GetHalfWidth(true), 0);
    return own.Contains(center - half) && own.Contains(center + half);
}

Rect BoxColliderBase::BoundsAt(Vec2 atPos) const {
    // For an object at (2, 0) and an `atPos` of (5, 1), the bounds shift by (3, 1).
    const Vec2 shift = atPos - Vec2(col->Position());
    const Rect bounds = WorldBounds();
    return {bounds.min + shift, bounds.max + shift};
}

bool BoxColliderBase::Intersects(const BoxColliderBase& withBox, Vec2 atPos) const {
    return WorldBounds().Intersects(withBox.BoundsAt(atPos));
}

Vec2 BoxColliderBase::Overlap(const BoxColliderBase& withBox, Vec2 atPos) const {
    const Rect own = WorldBounds(), other = withBox.BoundsAt(atPos);
    // Own x from 0 to 4 and other x from 3 to 6 give 4 - 3 = 1. A gap would come out negative and
    // is raised to 0, separately for each axis.
    return glm::max(glm::min(own.max, other.max) - glm::max(own.min, other.min), Vec2());
}

float BoxColliderBase::GetHorizontalOverlap(const BoxColliderBase& withBox, Vec2 atPos) const {
    return Overlap(withBox, atPos).x;
}

float BoxColliderBase::GetVerticalOverlap(const BoxColliderBase& withBox, Vec2 atPos) const {
    return Overlap(withBox, atPos).y;
}

float BoxColliderBase::GetHorizontalNotOverlapped(const BoxColliderBase& withBox, Vec2 atPos) const {
    return WorldBounds().Size().x - GetHorizontalOverlap(withBox, atPos);
}

}  // namespace rozized
