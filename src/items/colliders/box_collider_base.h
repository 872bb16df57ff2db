#pragma once

#include "items/model/item_types.h"
#include "platform/engine.h"

namespace engine {
class BoxCollider;
}

namespace rozized {

class ItemBase;

enum class ColSide { Top, Bot, Right, Left };

/// The geometry of one upright box of an item. Positions are in the world; `atPos` is where the other box's object
/// is taken to stand.
class BoxColliderBase : public engine::Component {
public:
    static void Describe(engine::Type<BoxColliderBase>& type);

    engine::BoxCollider& GetBoxCollider() const { return *col; }
    void SetBox(engine::Vec2 size, engine::Vec2 offset);
    engine::Rect WorldBounds() const;
    engine::Vec2 GetCenterPos() const { return WorldBounds().Center(); }
    virtual engine::Vec2 GetSize(bool useScale) const;
    float GetWidth(bool useScale) const { return GetSize(useScale).x; }
    float GetHalfWidth(bool useScale) const { return GetSize(useScale).x / 2; }
    float GetHalfHeight(bool useScale) const { return GetSize(useScale).y / 2; }
    /// The size in that pose, for an item that has two.
    engine::Vec2 GetSizeForItem(const ItemBase& item, ItemRotation rotation) const;
    float GetWidthForItem(const ItemBase& item, ItemRotation rotation) const {
        return GetSizeForItem(item, rotation).x;
    }
    float GetHeightForItem(const ItemBase& item, ItemRotation rotation) const {
        return GetSizeForItem(item, rotation).y;
    }
    float GetSidePosition(ColSide side, bool useScale) const;
    /// The lower left and the upper right corner, without scale.
    engine::Vec2 GetLeftPos() const { return GetCenterPos() - GetSize(false) / 2.0f; }
    engine::Vec2 GetRightPos() const { return GetCenterPos() + GetSize(false) / 2.0f; }

    bool IsColliderFullyInside(const BoxColliderBase& inside) const;
    bool IsColliderInsideByWidth(const BoxColliderBase& inside) const;
    /// Touching edges count.
    bool Intersects(const BoxColliderBase& withBox, engine::Vec2 atPos) const;
    /// Each looks at its own axis only.
    float GetHorizontalOverlap(const BoxColliderBase& withBox, engine::Vec2 atPos) const;
    float GetVerticalOverlap(const BoxColliderBase& withBox, engine::Vec2 atPos) const;
    float GetHorizontalNotOverlapped(const BoxColliderBase& withBox, engine::Vec2 atPos) const;
    float GetNormalizedHorizontalOverlap(float overlap) const { return overlap / WorldBounds().Size().x; }

protected:
    engine::Ref<engine::BoxCollider> col;

private:
    engine::Rect BoundsAt(engine::Vec2 atPos) const;
    engine::Vec2 Overlap(const BoxColliderBase& withBox, engine::Vec2 atPos) const;
};

}  // namespace rozized
