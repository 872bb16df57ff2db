#pragma once

#include "foundation/ui/sprite_button.h"
#include "foundation/ui/swipe_detection.h"

namespace rozized {

class AnimationSelectControllerUI;

/// Turns the picker's page, and then waits for the new one to open.
class ArrowButton : public SpriteButton {
public:
    static void Describe(engine::Type<ArrowButton>& type);

    void OnPointerClick(const engine::PointerEvent& event) override;

private:
    engine::Ref<AnimationSelectControllerUI> selectionController;
    bool isLeftArrow = false;
};

/// Turns the picker's page the way in which the wheel is pushed.
class SwipeController : public SwipeDetection {
public:
    static void Describe(engine::Type<SwipeController>& type);

    /// While a finger is swiping, on any picker.
    static bool IsSwipingStarted() { return isSwipingStarted; }
    static void CompleteSwipe() { isSwipingStarted = false; }

    void OnDrag(const engine::PointerEvent&) override { isSwipingStarted = true; }

private:
    void OnSwipe(SwipeDirection direction, const engine::PointerEvent& event) override;

    static inline bool isSwipingStarted = false;
    engine::Ref<AnimationSelectControllerUI> selectionController;
};

}  // namespace rozized
