#pragma once

#include "platform/engine.h"

namespace rozized {

class ScrollHints;

/// Moves its object sideways against the first finger, and lets it glide on afterwards.
class HorizontalCameraScroll : public engine::Component {
public:
    static void Describe(engine::Type<HorizontalCameraScroll>& type);

    void SetBounds(float min, float max);
    /// Within the bounds.
    void MoveTo(float x);

private:
    void OnUpdate() override;
    void OnLateUpdate() override;

    float minX = -10, maxX = 10;
    /// World units for a screen's width of finger travel.
    float scrollSensitivity = 0.1f;
    /// What is left of the speed after 1/60 s.
    float inertiaDecay = 0.9f;
    float maxInertiaSpeed = 20;
    /// Marks the ends of the view beyond which the camera can still go.
    engine::Ref<ScrollHints> hints;

    bool isDragging = false;
    float inertiaSpeed = 0;
};

}  // namespace rozized
