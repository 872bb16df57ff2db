#pragma once

#include "platform/core/event.h"
#include "platform/scene/component.h"

namespace engine {

/// Two corners as shares of the parent's area. In content: a name such as `TopLeft` or `Fill`, one point `[x, y]`, or
/// `[left, bottom, right, top]`.
struct Anchors {
    void Read(const Node& node, Reader& reader);

    Vec2 min{0.5f}, max{0.5f};
};

/// A rectangle that is tied to its parent's. It sets the entity's local x and y; moving the entity moves it in turn.
class UiRect : public Component {
public:
    static void Describe(Type<UiRect>& type);

    /// In the entity's own space. An object without a rectangle shares the area of its parent.
    static Rect AreaOf(const Entity& entity);

    Rect LocalRect() const { return AreaOf(GetEntity()); }
    Vec2 Size() const { return LocalRect().Size(); }
    /// On an overlay canvas this is in pixels.
    Rect WorldRect() const { return LocalRect().Transformed(GetEntity().WorldMatrix()); }
    /// Gives this size whatever the anchors are.
    void SetSize(Vec2 size);

    Anchors GetAnchors() const { return anchors; }
    void SetAnchors(Anchors value);
    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 value);

    /// Of the pivot, from its place between the anchors.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 value);
    /// The size beyond what the anchors span.
    Vec2 ExtraSize() const { return extraSize; }
    void SetExtraSize(Vec2 value);

    /// From the lower left anchor to the lower left corner.
    Vec2 OffsetMin() const { return AnchoredPosition() - extraSize * pivot; }
    /// From the upper right anchor to the upper right corner.
    Vec2 OffsetMax() const { return OffsetMin() + extraSize; }
    void SetOffsetMin(Vec2 value) { SetOffsets(value, OffsetMax()); }
    void SetOffsetMax(Vec2 value) { SetOffsets(OffsetMin(), value); }
    void SetOffsets(Vec2 min, Vec2 max);

    /// Its own area for an area of the parent.
    Rect AreaWithin(const Rect& parentArea) const;
    /// Moves the entity to its place in an area of the parent; answers with its own area.
    Rect Place(const Rect& parentArea);
    /// Places the rectangles below `entity` and runs their layouts.
    static void ArrangeChildren(Entity& entity, const Rect& area);

    /// Raised when it is next placed.
    Event<> OnResized;

protected:
    void OnWire() override;
    void OnEnable() override { Refresh(); }

private:
    Rect ParentArea() const;
    void Refresh();

    Anchors anchors;
    Vec2 pivot{0.5f};
    Vec2 position{0};
    Vec2 extraSize{0};
    std::optional<Vec4> margins;

    /// The local position last given to the entity, from which a move by others is told.
    std::optional<Vec2> placedAt;
    Vec2 placedSize{0};
};

}  // namespace engine
