/*
 * Paints a puppet's slots back to front, taking each sprite through its slot's frame and then from
 * rig units to canvas units.
 */
#include "platform/render/material.h"
#include "platform/render/sprite.h"
#include "platform/skeleton/puppet.h"
#include "platform/ui/ui_graphic.h"
#include "platform/ui/ui_painter.h"

namespace engine {

/// Draws a puppet in a canvas, with its root at the object's origin.
class PuppetGraphic : public UiGraphic {
public:
    static void Describe(Type<PuppetGraphic>& type) {
        type.Base<UiGraphic>();
        type.Field("puppet", &PuppetGraphic::puppet).Wire(Wiring::Parents).Required();
        type.Field("unit", &PuppetGraphic::unit);
    }

    void Paint(UiPainter& painter, const Rect&) override {
        // GetFigure dereferences the rig to build its state, so a puppet without one has to leave
        // first.
        if (!puppet->HasRig()) return;
        const Figure& figure = puppet->GetFigure();
        // With a `unit` of 100, a frame whose origin is (0.5, 2) lands at (50, 200).
        const Mat4 toCanvas = Frame2D::From({}, 0, Vec2(unit)).ToMatrix();
        for (const Slot& slot : figure.Slots()) {
            const Attachment* shown = slot.Shown();
            if (!shown || !shown->sprite) continue;
            painter.AddSprite(*shown->sprite, toCanvas * slot.FrameOf(*shown).ToMatrix(),
                              GetColor() * figure.tint * slot.shownColor * shown->color, shown->material);
        }
    }

private:
    Ref<Puppet> puppet;
    /// Canvas units to one of the rig's.
    float unit = 100;
};

ENGINE_REGISTER(PuppetGraphic);

}  // namespace engine
