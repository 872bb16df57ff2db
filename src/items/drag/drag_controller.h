#pragma once

#include "items/model/item_types.h"
#include "platform/engine.h"

namespace engine {
class Body;
}

namespace rozized {

class BoundsCollider;
class InputHandler;
class ItemDraggable;

enum class AllowedDragDirection { All, Horizontal, Vertical };

/// Makes a picked-up item follow the finger. It moves nothing until it has been initialised.
class DragControllerBase : public engine::Component, public IItemState {
public:
    static void Describe(engine::Type<DragControllerBase>& type);

    /// Only the first call counts.
    virtual void Initialize(InputHandler& input, BoundsCollider& bounds);
    virtual void TryToInitialize() {}
    virtual void StartDragging();
    virtual void StopDragging();
    /// The finger lets go: the item takes its last step, to where the finger holds it, before its drag stops.
    void LetGoWhereHeld();

    bool IsDragging() const { return isDragging; }
    BoundsCollider* CurrBoundsCollider() const { return boundsCollider; }
    engine::Vec2 GetInputPos() const;
    /// How far above the finger the item floats.
    float GetHeightOffset() const;

    engine::Event<> OnDraggingStarted;
    engine::Event<> OnDraggingStopped;

protected:
    void OnUpdate() override;
    virtual void UpdatePos(engine::Vec2 target);
    virtual void UpdateScrollPos(engine::Vec2 targetPos);
    void MoveTo(engine::Vec3 localPosition);

private:
    void PickUp();
    engine::Vec2 FollowTarget() const;

    bool ignoreOffset = false;
    bool animateScale = true;
    AllowedDragDirection allowedDragDirection = AllowedDragDirection::All;

    bool isDragging = false;
    bool lettingGo = false;
    engine::Tween pickupTween;
    engine::Tween pickupScaleTween;
    engine::Vec2 offset{};
    engine::Ref<InputHandler> inputHandler;
    engine::Ref<BoundsCollider> boundsCollider;
};

/// The usual kind. Its body is kinematic during a drag, so that the item feels what it passes over.
class DragController : public DragControllerBase {
public:
    static void Describe(engine::Type<DragController>& type);

    void TryToInitialize() override;
    void StartDragging() override;
    void StopDragging() override;

protected:
    void OnWire() override;
    void OnStart() override;
    void UpdateScrollPos(engine::Vec2 targetPos) override;

public:
    /// The top of a bar that is open along the bottom of the screen, set by whoever opens it. An item (not an avatar)
    /// carried below it and left of the view's middle is on its way into the bar and leaves the view where it is.
    static inline std::optional<float> ScrollShelterTop;

private:
    engine::Ref<engine::Body> rb;
    engine::Ref<ItemDraggable> itemDraggable;
};

/// Keeps the item on the ground line.
class DragControllerGroundLevel : public DragControllerBase {
public:
    static void Describe(engine::Type<DragControllerGroundLevel>& type);

    float GroundLevelOffset() const { return groundLevelOffset; }

private:
    void UpdatePos(engine::Vec2 target) override;

    float groundLevelOffset = 0;
};

/// Keeps the item hanging from the top of the view.
class DragControllerScreenTop : public DragControllerBase {
    void UpdatePos(engine::Vec2 target) override;
};

}  // namespace rozized
