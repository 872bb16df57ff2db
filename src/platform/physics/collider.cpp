/*
 * Gives each collider shape its corners and keeps the physics world told of changes. Changing a
 * shape, moving its entity or enabling it leads to ShapeChanged, which marks the cached corners
 * stale and, for a running collider, queues it with Physics. The next sync reads its bounds, which
 * calls Corners, and that asks the subclass for local corners and carries them into the world.
 */
#include "platform/physics/collider.h"

#include <numbers>

#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"

namespace engine {
namespace {

/// Around the sprites at and below `root`, without those of inactive children, in the space of `space`.
std::optional<Rect> SpriteBounds(const Entity& root, const Entity& space) {
    std::vector<Vec2> points;
    for (const SpriteRenderer* renderer : root.GetComponentsInChildren<SpriteRenderer>()) {
        if (!renderer->GetSprite()) continue;
        for (const Vec2& corner : CornersOf(renderer->LocalBounds())) {
            // Going through world space measures a turned or scaled child as it lies in `space`.
            // All four corners are needed, since any of them may be outermost after a turn.
            points.push_back(space.InverseTransformPoint(renderer->GetEntity().TransformPoint(Vec3(corner, 0))));
        }
    }
    return points.empty() ? std::nullopt : std::optional(BoundsOf(points));
}

}  // namespace

ENGINE_REGISTER(Body);
ENGINE_REGISTER(BoxCollider);
ENGINE_REGISTER(CircleCollider);
ENGINE_REGISTER(PolygonCollider);

void Body::Describe(Type<Body>& type) { type.Field("kinematic", &Body::kinematic); }

void Body::SetKinematic(bool value) {
    // Only a change from false to true goes on. The colliders are then queued, so that the next
    // sync enters them among the kinematic ones, which resting colliders are tested against.
    if (std::exchange(kinematic, value) || !value) return;
    for (Collider* collider : GetEntity().GetComponentsInChildren<Collider>()) collider->ShapeChanged();
}

void Collider::Describe(Type<Collider>& type) {
    type.Field("offset", &Collider::offset);
    // Queries from other components' first hooks must find the colliders that came with them.
    type.ExecutionOrder(-10000);
}

void Collider::SetOffset(Vec2 value) {
    offset = value;
    ShapeChanged();
}

Outline Collider::Corners() const {
    // Only a running collider is told of every move.
    if (std::exchange(cornersStale, !IsActiveAndEnabled()) || !IsActiveAndEnabled()) {
        corners.Clear();
        AddLocalCorners(corners);
        // The offset is added before the transform, so it turns and scales with the entity.
        for (Vec2& corner : corners.View()) corner = GetEntity().TransformPoint(Vec3(corner + offset, 0));
    }
    return corners.View();
}

bool Collider::IsTouching(const Collider& other) const {
    return std::ranges::any_of(contacts, [&](const Ref<Collider>& contact) { return contact == &other; });
}

void Collider::ShapeChanged() {
    cornersStale = true;
    if (IsActiveAndEnabled()) Physics::NoteChange(*this);
}

void Collider::OnEnable() { OnHierarchyChanged(); }

// Remove also ends the contacts and delivers that news, so listeners may run before this returns.
void Collider::OnDisable() { Physics::Remove(*this); }

void Collider::OnHierarchyChanged() {
    // Makes the next sync look up the body and listener again, as a new parent may bring another
    // body.
    knowsSurroundings = false;
    ShapeChanged();
}

void BoxCollider::Describe(Type<BoxCollider>& type) {
    type.Base<Collider>();
    type.Field("size", &BoxCollider::size);
    type.Field("fit", &BoxCollider::fit);
    type.Field("minSize", &BoxCollider::minSize);
    type.Field("rect", &BoxCollider::rect);
    type.Shorthand("rect");
}

void BoxCollider::SetSize(Vec2 value) {
    size = value;
    ShapeChanged();
}

void BoxCollider::OnWire() {
    if (!rect && size == Vec2(0)) rect = SpriteBounds(fit ? *fit : GetEntity(), GetEntity());
    if (rect) {
        offset += rect->Center();
        // A rect from (0, 0) to (2, 1) with a minSize of (0, 3) moves the offset by (1, 0.5) and
        // gives a size of (2, 3).
        size = glm::max(rect->Size(), minSize);
    }
    // Reached with a zero size when no sprite was found, for example; the box then gets minSize,
    // or one unit a side.
    if (size == Vec2(0)) size = minSize == Vec2(0) ? Vec2(1) : minSize;
    // The offset has taken in the centre, which must not be added twice.
    rect.reset();
}

void BoxCollider::AddLocalCorners(CornerList& corners) const {
    const Vec2 half = size * 0.5f;
    for (const Vec2& corner : {-half, Vec2(half.x, -half.y), half, Vec2(-half.x, half.y)}) corners.Add(corner);
}

void CircleCollider::Describe(Type<CircleCollider>& type) {
    type.Base<Collider>();
    type.Field("radius", &CircleCollider::radius);
    type.Shorthand("radius");
}

void CircleCollider::SetRadius(float value) {
    radius = value;
    ShapeChanged();
}

void CircleCollider::AddLocalCorners(CornerList& corners) const {
    // The polygon is within half a percent of the circle.
    constexpr int kSides = 32;
    for (int side = 0; side < kSides; ++side) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(side) / kSides;
        // Corners lie on the circle itself, so the polygon never reaches outside it. Side 8 of 32
        // is a quarter turn, at (0, radius).
        corners.Add(radius * Vec2(std::cos(angle), std::sin(angle)));
    }
}

void PolygonCollider::Describe(Type<PolygonCollider>& type) {
    type.Base<Collider>();
    type.Field("points", &PolygonCollider::points).Required();
    type.Shorthand("points");
}

void PolygonCollider::SetPoints(std::vector<Vec2> value) {
    points = std::move(value);
    ShapeChanged();
}

void PolygonCollider::AddLocalCorners(CornerList& corners) const {
    for (const Vec2& point : points) corners.Add(point);
}

}  // namespace engine
