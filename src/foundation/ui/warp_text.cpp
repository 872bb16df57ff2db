/*
 * Bends a label's glyphs by rewriting their corners in a finished layout. Enabling the component
 * or reporting a change only invalidates the label; the bending waits for the label's OnLaidOut
 * event, which hands CurveText the layout to edit.
 */
#include "foundation/ui/warp_text.h"

#include "platform/ui/ui_label.h"

namespace rozized {

ENGINE_REGISTER(WarpText);

namespace {

constexpr float kHeightFactor = 5;
constexpr float kTangentStep = 0.0001f;

}  // namespace

void WarpText::Describe(engine::Type<WarpText>& type) {
    type.Field("vertexCurve", &WarpText::vertexCurve);
    type.Field("curveScale", &WarpText::curveScale);
    type.Field("textComponent", &WarpText::textComponent).Wire(engine::Wiring::Self).Required();
}

void WarpText::OnCreate() { textComponent->OnLaidOut.Add(engine::WhileEnabled(this), &WarpText::CurveText); }

void WarpText::OnEnable() { textComponent->Invalidate(); }

void WarpText::SetPropertiesChanged(bool changed) {
    if (changed) textComponent->Invalidate();
}

engine::Routine WarpText::SetChangedAtEndOfFrame(bool changed) {
    co_await engine::EndOfFrame();
    SetPropertiesChanged(changed);
}

void WarpText::CurveText(engine::TextLayout& layout) const {
    const float width = layout.bounds.Size().x;
    // Empty text has no width, and the position along the curve is found by dividing by it.
    if (width <= 0) return;
    const auto heightAt = [this](float x) { return vertexCurve.Evaluate(x) * curveScale * kHeightFactor; };

    for (engine::PlacedGlyph& glyph : layout.glyphs) {
        const engine::Vec2 middle((glyph.corners[0].x + glyph.corners[2].x) / 2, glyph.baseline);
        const float x = (middle.x - layout.bounds.min.x) / width;
        const float lift = heightAt(x);
        // The slope comes from two heights a tiny step apart, both in layout units, normalized to
        // a unit direction. A flat stretch gives (1, 0), so the glyph is lifted without turning.
        const engine::Vec2 along =
            glm::normalize(engine::Vec2(width * kTangentStep, heightAt(x + kTangentStep) - lift));
        const engine::Vec2 up(-along.y, along.x);
        for (engine::Vec2& corner : glyph.corners) {
            const engine::Vec2 offset = corner - middle;
            corner = middle + engine::Vec2(0, lift) + along * offset.x + up * offset.y;
        }
    }
}

}  // namespace rozized
