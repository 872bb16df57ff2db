/*
 * Holds the colours of a page to colour by numbers on the sprite renderers of its parts. A caller
 * asks a part whether it takes a colour and then paints it; the part's event reaches the page,
 * which passes it on to the canvas as a change. No separate flag records paint, so a part is blank
 * exactly while its renderer is clear.
 */
#include "stations/drawing/color_by_numbers.h"

#include "platform/physics/collider.h"
#include "platform/render/sprite_renderer.h"
#include "stations/drawing/drawing_canvas_controller.h"

namespace rozized {

using namespace engine;

ENGINE_REGISTER(ColorByNumbersPart);
ENGINE_REGISTER(ColorByNumbersPage);

void ColorByNumbersPart::Describe(Type<ColorByNumbersPart>& type) {
    type.Field("availableColors", &ColorByNumbersPart::availableColors).Required();
    type.Field("partRenderer", &ColorByNumbersPart::partRenderer).Wire(Wiring::Self).Required();
    type.Field("colliders", &ColorByNumbersPart::colliders).Wire(Wiring::Self);
}

bool ColorByNumbersPart::CanPaint(Color color) const {
    return std::ranges::any_of(availableColors, [&](Color each) { return SameDrawingColor(each, color); });
}

void ColorByNumbersPart::Paint(Color color) {
    partRenderer->SetColor(color);
    // Raised after the colour is set, so that a listener already finds the part painted.
    OnPartPainted.Raise();
}

void ColorByNumbersPart::ClearColor() { partRenderer->SetColor(Color::Clear()); }

bool ColorByNumbersPart::IsPainted() const { return !SameDrawingColor(partRenderer->GetColor(), Color::Clear()); }

void ColorByNumbersPart::SetCollidersEnabled(bool enabled) {
    for (PolygonCollider* collider : colliders) collider->SetEnabled(enabled);
}

void ColorByNumbersPage::Describe(Type<ColorByNumbersPage>& type) {
    type.Field("pagePaintingType", &ColorByNumbersPage::pagePaintingType).Required();
    type.Field("colorByNumbersParts", &ColorByNumbersPage::colorByNumbersParts).Wire(Wiring::Children).Required();
}

void ColorByNumbersPage::Initialize(DrawingCanvasController& canvas) {
    drawingCanvasController = &canvas;
    // ClearColor raises no event, so a reset after this does not mark the canvas as changed.
    for (ColorByNumbersPart* part : colorByNumbersParts) part->OnPartPainted.Add(this, &ColorByNumbersPage::MarkDirty);
}

void ColorByNumbersPage::ResetColors() {
    for (ColorByNumbersPart* part : colorByNumbersParts) part->ClearColor();
}

bool ColorByNumbersPage::IsPainted() const {
    // A page without parts counts as blank.
    return std::ranges::any_of(colorByNumbersParts, [](const ColorByNumbersPart* part) { return part->IsPainted(); });
}

void ColorByNumbersPage::MarkDirty() {
    // There is no canvas to tell until Initialize has run.
    if (drawingCanvasController) drawingCanvasController->MarkDirty();
}

}  // namespace rozized
