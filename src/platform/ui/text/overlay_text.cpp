/*
 * Lays text out once and sends its glyphs to a batcher as textured quads, with any outline copies
 * before the text itself.
 */
#include "platform/ui/text/overlay_text.h"

#include "platform/render/batcher.h"
#include "platform/ui/text/font.h"
#include "platform/ui/text/text_layout.h"

namespace engine {
namespace {

void DrawLayout(Batcher& batcher, const TextLayout& layout, Vec2 offset, std::optional<Color> only) {
    for (const PlacedGlyph& placed : layout.glyphs) {
        const Color ink = only ? *only : placed.color.value_or(Color::White());
        const Rect& uv = placed.glyph->uv;
        // The corners are passed as 0, 3, 2, 1, and each must keep its own texture corner: 0 takes
        // uv.min and 2 takes uv.max.
        batcher.AddQuad(placed.glyph->page->Ready(), {{{placed.corners[0] + offset, uv.min, ink},
                                                       {placed.corners[3] + offset, {uv.max.x, uv.min.y}, ink},
                                                       {placed.corners[2] + offset, uv.max, ink},
                                                       {placed.corners[1] + offset, {uv.min.x, uv.max.y}, ink}}});
    }
}

}  // namespace

void DrawOverlayText(Batcher& batcher, std::string_view text, const Rect& area, float size, bool bold, Color color,
                     Vec2 align, std::optional<Color> outline) {
    // Tags are switched off, so angle brackets are shown as typed.
    const TextLayout layout = LayOutText(
        ParseRichText(text, TextStyle{.size = size, .bold = bold, .color = color}, false), area, align, true);
    if (outline) {
        // All four copies come before the text, so none covers a neighbouring letter. Outlined
        // text therefore costs five passes.
        for (const Vec2& offset : {Vec2(-1, 0), Vec2(1, 0), Vec2(0, -1), Vec2(0, 1)}) {
            DrawLayout(batcher, layout, offset, outline);
        }
    }
    DrawLayout(batcher, layout, {0, 0}, std::nullopt);
}

}  // namespace engine
