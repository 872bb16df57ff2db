#pragma once

#include "platform/core/event.h"
#include "platform/input/pointer.h"
#include "platform/scene/component.h"

namespace engine {

class UiRect;

/// Slides its content behind a viewport, under a finger and on after it. Give the viewport a UiClip and a graphic.
class ScrollView : public Component, public PointerHandler {
public:
    enum class Direction { Vertical, Horizontal, Both };

    static void Describe(Type<ScrollView>& type);

    UiRect& Content() const { return *content; }
    Direction GetDirection() const { return direction; }
    /// The content's parent.
    UiRect& Viewport() const;
    /// In the viewport's units a second.
    Vec2 Velocity() const { return velocity; }
    void StopMovement() { velocity = {0, 0}; }
    /// How far the content reaches past the viewport's left and bottom edges, in the viewport's units.
    Vec2 HiddenBefore() const;
    /// How far the content reaches past its right and top edges.
    Vec2 HiddenAfter() const;
    /// From (0, 0), the content's left and bottom end in view, to (1, 1), its right and top end; an axis on which
    /// the content fits the viewport reads 0.
    Vec2 NormalizedPosition() const;
    /// Moves the content there at once, and stops its glide.
    void SetNormalizedPosition(Vec2 position);

    void OnPotentialDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    /// The content can be pulled past its ends and springs back; otherwise it stops there.
    bool elastic = true;
    /// Once in each frame in which the content has moved, for whatever reason.
    Event<> OnScrolled;

protected:
    void OnValidate(Problems& problems) override;
    void OnDisable() override;

private:
    void OnLateUpdate() override;

    bool Scrolls(int axis) const;
    Vec2 PointInViewport(const PointerEvent& event) const;
    /// How far the content would lie beyond its ends at this anchored position.
    Vec2 Overshoot(Vec2 position) const;
    void Glide(float seconds);

    Ref<UiRect> content;
    Direction direction = Direction::Vertical;
    bool inertia = true;

    std::optional<int> draggingPointer;
    /// From the finger to the content's anchored position.
    Vec2 grip{0};
    Vec2 velocity{0};
    Vec2 lastPosition{0};
};

}  // namespace engine
