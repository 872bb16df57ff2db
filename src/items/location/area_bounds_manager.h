#pragma once

#include "platform/scene/singleton_behaviour.h"

namespace engine {
class BoxCollider;
}

namespace rozized {

/// How far a location reaches. Horizontal ranges are (left, right).
class AreaBoundsManager : public engine::SingletonBehaviour<AreaBoundsManager> {
public:
    static void Describe(engine::Type<AreaBoundsManager>& type);

    /// Where items may lie.
    engine::Vec2 AreaBounds() const;
    /// (top, bottom).
    engine::Vec2 AreaYBounds() const;
    /// What the camera may show.
    engine::Vec2 ScrollBounds() const;
    engine::BoxCollider& AreaBoundsCol() const { return *areaBoundsCol; }
    float ClampWithinAreaBounds(float x) const;
    /// The nearest point where items may lie.
    engine::Vec2 ClampWithinArea(engine::Vec2 point) const;
    engine::Vec2 GetScrollAreaCenter() const;

    float GetMaxScrollBounds() const { return ScrollBounds().y; }
    engine::Vec2 GetScrollBoundsExtraOffset() const { return scrollBoundsExtraOffset; }
    void SetMaxScrollBoundsExtraOffset(float offset) { scrollBoundsExtraOffset.y = offset; }

private:
    engine::Vec2 scrollBoundsExtraOffset{3, 3};
    engine::Ref<engine::BoxCollider> areaBoundsCol;
};

}  // namespace rozized
