#pragma once

#include "items/location/input_handler.h"
#include "platform/motion/fling.h"
#include "platform/scene/singleton_behaviour.h"

namespace rozized {

class AreaBoundsManager;

/// Pans the main camera: under a finger on the background, in a glide after a flick, and after an item that is
/// dragged to the edge of the view.
class ScrollController : public engine::SingletonBehaviour<ScrollController>, public engine::PointerHandler {
public:
    static constexpr std::string_view TAG_BLOCK_SCROLLING = "BlockScroll";

    static void Describe(engine::Type<ScrollController>& type);

    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;

    void StartScrolling(const engine::PointerEvent& event);
    void StopScrolling(bool allowGlide);
    void OnItemDragging(engine::Vec2 itemPos);
    bool BlockScrolling() const { return blockScrolling; }
    void SetBlockScrolling(bool block);
    /// Ends every camera tween and tracks the finger afresh from where it is.
    void UpdateScrollPointerEventData();

    /// Call after the scroll bounds have changed.
    void UpdateXBounds();
    /// A side bar covers the right part of the view.
    void SetScrollSidebarLimit(bool enabled) { shouldLimitView = enabled; }
    bool IsOutOfBounds(float x) const { return x < minCameraX || x > maxCameraX; }
    float MinScreenYBound() const { return minScreenYBound; }
    float MaxScreenYBound() const { return maxScreenYBound; }

    static float GetCameraXPos();
    static float GetCameraWidth();
    void SetCameraXPos(float x);
    void ScrollToPosition(engine::Vec2 target);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void SetupBounds();
    void Glide();

    float dragActivationCof = 0.2f;
    float dragScrollSpeed = 100;
    /// How long a dragged item rests near an edge before the view follows, so that a target there stays put.
    float dragScrollDelay = 0;
    float inertiaStrength = 1;
    float trackDeltasFor = 0.15f;
    float resetSwipeAfter = 0.2f;
    float inertiaMinTweenDuration = 0.3f;
    float inertiaMaxTweenDuration = 1.35f;
    float inertiaTweenDuration = 1;
    engine::Ease tweenType = engine::Ease::OutQuad;
    engine::Ref<AreaBoundsManager> boundsManager;

    bool isScrolling = false;
    bool blockScrolling = false;
    bool shouldLimitView = false;
    float minCameraX = 0, maxCameraX = 0;
    float minScreenYBound = 0, maxScreenYBound = 0;
    float prevWorldX = 0, prevScreenX = 0;
    /// Since when the dragged item has been near an edge, if it has, and the frame it was last there.
    float nearEdgeSince = 0;
    int nearEdgeFrame = -1;
    engine::Tween scrollTween;
    InputHandler inputHandler;
    /// In pixels, positive when the finger moves left.
    engine::SwipeTracker swipe;
};

}  // namespace rozized
