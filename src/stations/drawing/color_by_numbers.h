#pragma once

#include "platform/engine.h"

namespace engine {
class PolygonCollider;
class SpriteRenderer;
}  // namespace engine

namespace rozized {

class DrawingCanvasController;
enum class PaintingType;

/// One field of a page to colour by numbers, which takes only its own colours.
class ColorByNumbersPart : public engine::Component {
public:
    static void Describe(engine::Type<ColorByNumbersPart>& type);

    bool CanPaint(engine::Color color) const;
    void Paint(engine::Color color);
    /// Raises nothing.
    void ClearColor();
    engine::SpriteRenderer& GetSpriteRenderer() const { return *partRenderer; }
    bool IsPainted() const;
    void EnableColliders() { SetCollidersEnabled(true); }
    void DisableColliders() { SetCollidersEnabled(false); }

    engine::Event<> OnPartPainted;

private:
    void SetCollidersEnabled(bool enabled);

    std::vector<engine::Color> availableColors;
    engine::Ref<engine::SpriteRenderer> partRenderer;
    std::vector<engine::Ref<engine::PolygonCollider>> colliders;
};

/// A page to colour by numbers, for one kind of painting.
class ColorByNumbersPage : public engine::Component {
public:
    static void Describe(engine::Type<ColorByNumbersPage>& type);

    void Initialize(DrawingCanvasController& canvas);
    void ResetColors();
    /// As soon as one part has a colour.
    bool IsPainted() const;
    PaintingType GetPagePaintingType() const { return pagePaintingType; }
    const std::vector<engine::Ref<ColorByNumbersPart>>& GetParts() const { return colorByNumbersParts; }

private:
    void MarkDirty();

    PaintingType pagePaintingType{};
    std::vector<engine::Ref<ColorByNumbersPart>> colorByNumbersParts;
    engine::Ref<DrawingCanvasController> drawingCanvasController;
};

}  // namespace rozized
