#pragma once

#include "platform/physics/outline.h"
#include "platform/scene/component.h"

namespace engine {

class Collider;

/// A component that hears of the contacts of the colliders on its object, also while it is disabled.
class ContactListener {
public:
    virtual ~ContactListener() = default;

    virtual void OnContactBegin(Collider& /*other*/) {}
    /// Also when either collider is disabled or destroyed.
    virtual void OnContactEnd(Collider& /*other*/) {}
};

/// Joins the colliders at and below its object, which never touch each other. A contact begins only when at least one
/// side has a kinematic body, and lasts until the two part.
class Body : public Component {
public:
    static void Describe(Type<Body>& type);

    bool IsKinematic() const { return kinematic; }
    void SetKinematic(bool value);

private:
    bool kinematic = true;
};

/// A shape that queries and fingers find, and that reports contacts. It stops nothing.
class Collider : public Component {
public:
    static void Describe(Type<Collider>& type);

    Vec2 Offset() const { return offset; }
    void SetOffset(Vec2 value);

    // These hold for a disabled collider and a template too.
    /// In the world.
    Outline Corners() const;
    Rect Bounds() const { return BoundsOf(Corners()); }
    bool Contains(Vec2 point) const { return Encloses(Corners(), point); }
    Separation SeparationFrom(const Collider& other) const { return Separate(Corners(), other.Corners()); }

    bool IsTouching(const Collider& other) const;

protected:
    /// Around the offset, in the entity's space.
    virtual void AddLocalCorners(CornerList& corners) const = 0;
    void ShapeChanged();

    Vec2 offset{};

private:
    friend class Body;
    friend class Physics;

    void OnEnable() final;
    void OnDisable() final;
    void OnTransformChanged() final { ShapeChanged(); }
    void OnHierarchyChanged() final;

    mutable CornerList corners;
    mutable bool cornersStale = true;

    // The physics world's notes.
    int proxy = -1;
    int kinematicProxy = -1;
    std::uint64_t serial = 0;
    Rect bounds;
    bool awaitsSync = false;
    /// Its place in the world's list of those whose contacts are out of date, if the entry there is its own.
    std::uint32_t stepEntry = UINT32_MAX;
    bool knowsSurroundings = false;
    bool hasListener = false;
    Ref<Body> body;
    std::vector<Ref<Collider>> contacts;
    std::vector<Ref<Collider>> ignored;
};

class BoxCollider : public Collider {
public:
    static void Describe(Type<BoxCollider>& type);

    Vec2 Size() const { return size; }
    void SetSize(Vec2 value);

private:
    void OnWire() override;
    void AddLocalCorners(CornerList& corners) const override;

    /// When content leaves this out, the box is fitted around the sprites at and below `fit`.
    Vec2 size{};
    /// The collider's own object by default.
    Ref<Entity> fit;
    /// A fitted box is grown to this, around its middle.
    Vec2 minSize{};
    /// Another way for content to give offset and size.
    std::optional<Rect> rect;
};

class CircleCollider : public Collider {
public:
    static void Describe(Type<CircleCollider>& type);

    float Radius() const { return radius; }
    void SetRadius(float value);

private:
    void AddLocalCorners(CornerList& corners) const override;

    float radius = 0.5f;
};

/// May be concave.
class PolygonCollider : public Collider {
public:
    static void Describe(Type<PolygonCollider>& type);

    const std::vector<Vec2>& Points() const { return points; }
    void SetPoints(std::vector<Vec2> value);

private:
    void AddLocalCorners(CornerList& corners) const override;

    std::vector<Vec2> points;
};

}  // namespace engine
