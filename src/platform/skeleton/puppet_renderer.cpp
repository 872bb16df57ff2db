/*
 * Draws a puppet's slots into the scene or into a picture of its own. Draw, Bounds and
 * AddPieceAreas all work on the run of slots that Slots() picks, while Capture takes the whole
 * figure. Both ways of drawing end in DrawSlots, which multiplies the tints and uses the fallback
 * material where an attachment has none.
 */
#include "platform/skeleton/puppet_renderer.h"

#include "platform/render/batcher.h"
#include "platform/render/material.h"
#include "platform/render/render_target.h"
#include "platform/render/sprite.h"

namespace engine {
namespace {

void DrawSlots(Batcher& batcher, std::span<const Slot> slots, const Mat4& matrix, Color tint, Material* fallback) {
    if (tint.a <= 0) return;
    for (const Slot& slot : slots) {
        const Attachment* shown = slot.Shown();
        if (!shown || !shown->sprite) continue;
        batcher.AddSprite(*shown->sprite, matrix * slot.FrameOf(*shown).ToMatrix(),
                          tint * slot.shownColor * shown->color, shown->material ? shown->material.Get() : fallback);
    }
}

}  // namespace

ENGINE_REGISTER(PuppetRenderer);

void PuppetRenderer::Describe(Type<PuppetRenderer>& type) {
    type.Base<Renderer>();
    type.Field("puppet", &PuppetRenderer::puppet).Wire(Wiring::Parents).Required();
    type.Field("from", &PuppetRenderer::from);
    type.Field("until", &PuppetRenderer::until);
}

void PuppetRenderer::OnValidate(Problems& problems) {
    if (!puppet || !puppet->HasRig()) return;
    for (const std::string& name : {from, until}) {
        if (!name.empty() && puppet->GetRig().SlotIndex(name) < 0) problems.Report("Unknown slot '" + name + "'");
    }
}

std::span<const Slot> PuppetRenderer::Slots() const {
    if (!puppet || !puppet->HasRig()) return {};
    const Rig& rig = puppet->GetRig();
    // The names are looked up again only when the puppet has a different rig from the one cached.
    if (rangeRig != &rig) {
        rangeRig = &rig;
        const int first = std::max(0, rig.SlotIndex(from));
        const int end = until.empty() ? static_cast<int>(rig.Slots().size()) : rig.SlotIndex(until);
        // With `from` at 3 and `until` at 7 this is {3, 4}, so slots 3 to 6 are drawn. An `until`
        // before `from` gives a count of 0.
        range = {first, std::max(0, end - first)};
    }
    return std::span(puppet->GetFigure().Slots()).subspan(range.first, range.second);
}

Rect PuppetRenderer::Bounds() const { return BoundsOf(Slots()).Transformed(GetEntity().WorldMatrix()); }

void PuppetRenderer::AddPieceAreas(std::vector<Rect>& areas) const {
    if (!puppet || puppet->GetFigure().tint.a < 0.5f) return;
    for (const Slot& slot : Slots()) {
        const std::optional<Rect> part = BoundsOf(slot);
        // `part` is empty for a slot that shows nothing, so it is tested before Shown() is
        // dereferenced. Alphas of 0.8 and 0.6 multiply to 0.48, which is left out.
        if (part && slot.shownColor.a * slot.Shown()->color.a >= 0.5f) {
            areas.push_back(part->Transformed(GetEntity().WorldMatrix()));
        }
    }
}

void PuppetRenderer::Draw(Batcher& batcher) const {
    const std::span<const Slot> slots = Slots();
    if (!slots.empty()) DrawSlots(batcher, slots, GetEntity().WorldMatrix(), puppet->GetFigure().tint, GetMaterial());
}

std::unique_ptr<Sprite> PuppetRenderer::Capture(Puppet& puppet, int resolution) {
    const Rect bounds = puppet.LocalBounds();
    // The longer side fills the square: bounds of 2 by 4 at 256 pixels give a scale of 64. The
    // 0.01 keeps empty bounds from dividing by zero.
    const float scale = static_cast<float>(resolution) / std::max({bounds.Size().x, bounds.Size().y, 0.01f});
    const Vec2 origin = Vec2(static_cast<float>(resolution) / 2) - bounds.Center() * scale;
    const RenderTarget target{Vec2i(resolution)};
    {
        Batcher batcher(&target, Frame2D::From(origin, 0, Vec2(scale)).ToMatrix());
        batcher.Clear(Color::Clear());
        DrawSlots(batcher, puppet.GetFigure().Slots(), Mat4(1), puppet.GetFigure().tint, nullptr);
    }
    return Sprite::Create(target.ReadPixels());
}

}  // namespace engine
