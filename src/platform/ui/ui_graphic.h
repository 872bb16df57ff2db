#pragma once

#include "platform/scene/component.h"

namespace engine {

class UiPainter;

/// Something that a canvas draws, in the order of the hierarchy, and that the pointer can hit.
/// By itself it is an invisible touch area.
class UiGraphic : public Component {
public:
    static void Describe(Type<UiGraphic>& type);

    /// Draws in the entity's own space; `area` is its rectangle there.
    virtual void Paint(UiPainter& /*painter*/, const Rect& /*area*/) {}

    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }

    /// Off: the pointer passes through.
    bool blocksInput = true;
    /// Off: no UiClip above it cuts its drawing or its touch area, so that it may leave a scrolling list.
    bool clipped = true;

private:
    Color color = Color::White();
};

}  // namespace engine
