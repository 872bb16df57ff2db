/*
 * Works out an object's rectangle from its parent's area, the anchors, the pivot, the position and
 * the extra size, and writes the place into the entity. Each area is in its object's own space,
 * with the pivot at the origin. `AreaOf` climbs the parents to compute one on demand, while
 * `Refresh` and `ArrangeChildren` go down and place through `Place`. `placedAt` holds the place
 * last written, so that a later move of the entity counts as part of the position.
 */
#include "platform/ui/ui_rect.h"

#include <fmt/format.h>

#include <map>

#include "platform/ui/canvas.h"
#include "platform/ui/ui_layout.h"

namespace engine {

ENGINE_REGISTER(UiRect);

// Takes a name, a list of two numbers for a single point, or a longer list for both corners. The
// four numbers are min x, min y, max x, max y, as shares of the parent's area.
void Anchors::Read(const Node& node, Reader& reader) {
    static const std::map<std::string, Vec4, std::less<>> kNamed = {{"TopLeft", {0, 1, 0, 1}},
                                                                    {"Top", {0.5f, 1, 0.5f, 1}},
                                                                    {"TopRight", {1, 1, 1, 1}},
                                                                    {"Left", {0, 0.5f, 0, 0.5f}},
                                                                    {"Center", {0.5f, 0.5f, 0.5f, 0.5f}},
                                                                    {"Right", {1, 0.5f, 1, 0.5f}},
                                                                    {"BottomLeft", {0, 0, 0, 0}},
                                                                    {"Bottom", {0.5f, 0, 0.5f, 0}},
                                                                    {"BottomRight", {1, 0, 1, 0}},
                                                                    {"TopEdge", {0, 1, 1, 1}},
                                                                    {"BottomEdge", {0, 0, 1, 0}},
                                                                    {"LeftEdge", {0, 0, 0, 1}},
                                                                    {"RightEdge", {1, 0, 1, 1}},
                                                                    {"Fill", {0, 0, 1, 1}}};

    // Starts from the present anchors, so an unknown name leaves them as they were.
    Vec4 corners(min, max);
    if (node.IsList() && node.Items().size() == 2) {
        ReadValue(min, node, reader);
        corners = Vec4(min, min);
    } else if (node.IsList()) {
        ReadValue(corners, node, reader);
    } else if (const auto named = kNamed.find(node.Text()); named != kNamed.end()) {
        corners = named->second;
    } else {
        reader.Fail(node, fmt::format("Unknown anchor '{}'", node.Text()));
    }
    min = {corners.x, corners.y};
    max = {corners.z, corners.w};
}

void UiRect::Describe(Type<UiRect>& type) {
    type.Field("anchor", &UiRect::anchors);
    type.Field("pivot", &UiRect::pivot);
    type.Field("position", &UiRect::position);
    type.Field("size", &UiRect::extraSize);
    type.Field("margins", &UiRect::margins);
    type.Shorthand("anchor");
    type.ExecutionOrder(-900);
}

// Turns margins, given as left, bottom, right and top, into size and position. Margins of 10, 20,
// 30, 40 give an extra size of (-40, -60) and, with the pivot in the middle, a position of (-10,
// -10).
void UiRect::OnWire() {
    if (!margins) return;
    const Vec2 lowerLeft(margins->x, margins->y);
    extraSize = -lowerLeft - Vec2(margins->z, margins->w);
    position = lowerLeft + extraSize * pivot;
    // Cleared, so that a second call does not overwrite what the setters changed since.
    margins.reset();
}

// The nearest canvas that fills the screen or UiRect decides, so an entity with neither has the
// area of the one above it. Without one up to the root the area is empty.
Rect UiRect::AreaOf(const Entity& entity) {
    for (const Entity* at = &entity; at; at = at->Parent()) {
        if (const auto* canvas = at->GetComponent<Canvas>(); canvas && canvas->FillsScreen()) return canvas->Area();
        if (const auto* rect = at->GetComponent<UiRect>()) return rect->AreaWithin(rect->ParentArea());
    }
    return {};
}

Rect UiRect::ParentArea() const {
    const Entity* parent = GetEntity().Parent();
    return parent ? AreaOf(*parent) : Rect();
}

// In a parent 400 wide, anchors from 0 to 1 and an extra size of -40 give 360; with the pivot in
// the middle that is -180 to 180.
Rect UiRect::AreaWithin(const Rect& parentArea) const {
    const Vec2 size = parentArea.Size() * (anchors.max - anchors.min) + extraSize;
    return {-size * pivot, size * (1.0f - pivot)};
}

// Adds how far the entity has moved since it was placed: position 5, placed at 105 and now at 115,
// gives 15.
Vec2 UiRect::AnchoredPosition() const {
    return placedAt ? position + (Vec2(GetEntity().LocalPosition()) - *placedAt) : position;
}

void UiRect::SetAnchoredPosition(Vec2 value) {
    position = value;
    // Without this, `Place` would add an earlier move of the entity to the new value.
    placedAt.reset();
    Refresh();
}

// Only the difference goes into the extra size, as the parent's share stays: from 360 to 300, an
// extra size of -40 becomes -100.
void UiRect::SetSize(Vec2 size) { SetExtraSize(extraSize + size - Size()); }

void UiRect::SetAnchors(Anchors value) {
    anchors = value;
    Refresh();
}

void UiRect::SetPivot(Vec2 value) {
    pivot = value;
    Refresh();
}

void UiRect::SetExtraSize(Vec2 value) {
    extraSize = value;
    Refresh();
}

void UiRect::SetOffsets(Vec2 min, Vec2 max) {
    extraSize = max - min;
    // Comes last because it refreshes, which needs the new extra size.
    SetAnchoredPosition(min + extraSize * pivot);
}

void UiRect::Refresh() {
    if (const auto* canvas = GetComponent<Canvas>(); canvas && canvas->FillsScreen()) return;
    // Read first, because `Place` overwrites it.
    const Vec2 sizeBefore = placedSize;
    const Rect area = Place(ParentArea());
    if (area.Size() != sizeBefore) ArrangeChildren(GetEntity(), area);
}

Rect UiRect::Place(const Rect& parentArea) {
    Entity& entity = GetEntity();
    // Takes a move of the entity into the position while `placedAt` still holds the old place.
    position = AnchoredPosition();
    // A canvas in the world stays where its entity is.
    if (parentArea != Rect() || !GetComponent<Canvas>()) {
        // The pivot also picks the point between the anchors: in a parent from -200 to 200 with
        // anchors 0 to 1, a middle pivot and position 10 give 10.
        placedAt = parentArea.min + parentArea.Size() * glm::mix(anchors.min, anchors.max, pivot) + position;
        if (Vec2(entity.LocalPosition()) != *placedAt) entity.SetLocalPosition({*placedAt, entity.LocalPosition().z});
    }

    const Rect area = AreaWithin(parentArea);
    // The new size is stored before listeners run, so a listener that places this rect again at
    // the same size raises no second event.
    if (std::exchange(placedSize, area.Size()) != area.Size()) OnResized.Raise();
    return area;
}

void UiRect::ArrangeChildren(Entity& entity, const Rect& area) {
    // Runs before the loop, so that the children are placed below with the anchors and positions
    // it gave them.
    if (auto* layout = entity.GetComponent<UiLayout>(); layout && layout->IsEnabled()) layout->Apply();
    // By index: a listener of OnResized may add children.
    for (std::size_t i = 0; i < entity.Children().size(); ++i) {
        Entity& child = *entity.Children()[i];
        if (!child.IsActiveSelf()) continue;
        auto* rect = child.GetComponent<UiRect>();
        // A child without a UiRect hands its parent's area on to its own children.
        ArrangeChildren(child, rect ? rect->Place(area) : area);
    }
}

}  // namespace engine
