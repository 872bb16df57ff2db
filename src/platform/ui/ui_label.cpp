/*
 * Lays out text when it is needed and paints it as quads: highlights, then glyphs, then the caret.
 * The setters for text and style only forget `laidOutIn`; `Layout` and `Paint` both go through
 * `Refresh`, which works again when that is empty or the area differs. Listeners of `OnLaidOut`
 * may still move the corners before they are painted.
 */
#include "platform/ui/ui_label.h"

#include <fmt/format.h>

#include "platform/ui/text/font.h"
#include "platform/ui/ui_painter.h"
#include "platform/ui/ui_rect.h"

namespace engine {

ENGINE_REGISTER(UiLabel);

void UiLabel::Describe(Type<UiLabel>& type) {
    type.Base<UiGraphic>();
    type.Field("text", &UiLabel::text);
    type.Field("size", &UiLabel::size);
    type.Field("bold", &UiLabel::bold);
    type.Field("align", &UiLabel::align);
    type.Field("wrap", &UiLabel::wrap);
    type.Field("richText", &UiLabel::richText);
    type.Shorthand("text");
}

UiLabel::UiLabel() {
    blocksInput = false;
    SetColor(Color::FromBytes(0x4A, 0x33, 0x47));
}

void UiLabel::SetText(std::string_view value) {
    // The same text keeps the layout, along with any corners that were moved in it.
    if (text == value) return;
    Invalidate();
    text.assign(value);
}

void UiLabel::SetFontSize(float value) {
    size = value;
    Invalidate();
}

void UiLabel::SetBold(bool value) {
    bold = value;
    Invalidate();
}

void UiLabel::SetAlign(Vec2 value) {
    align = value;
    Invalidate();
}

void UiLabel::SetWrap(bool value) {
    wrap = value;
    Invalidate();
}

void UiLabel::SetRichText(bool value) {
    richText = value;
    Invalidate();
}

void UiLabel::SetCaret(std::optional<std::size_t> byteIndex) {
    // An index past the end becomes the end. Setting the same index again keeps the measured
    // place.
    if (byteIndex) byteIndex = std::min(*byteIndex, text.size());
    if (std::exchange(caret, byteIndex) != byteIndex) caretPoint.reset();
}

TextLayout& UiLabel::Layout() {
    Refresh(UiRect::AreaOf(GetEntity()));
    return layout;
}

void UiLabel::Refresh(const Rect& area) {
    // The area is stored before the event is raised, so a listener that asks for the layout in the
    // same area gets this one instead of starting another.
    if (std::exchange(laidOutIn, area) == area) return;
    caretPoint.reset();
    layout = LayOutText(ParseRichText(text, {.size = size, .bold = bold}, richText), area, align, wrap);
    OnLaidOut.Raise(layout);
}

void UiLabel::Paint(UiPainter& painter, const Rect& area) {
    Refresh(area);
    for (const PlacedMark& mark : layout.marks) {
        painter.AddQuad(
            static_cast<const Sprite*>(nullptr),
            Batcher::MakeQuad(Mat4(1), mark.area, {{0, 0}, {1, 1}}, mark.color.WithAlpha(mark.color.a * Alpha())));
    }
    for (const PlacedGlyph& placed : layout.glyphs) {
        // A glyph with its own colour takes only the label's alpha; the others take the label's
        // whole colour.
        const Color ink = placed.color ? placed.color->WithAlpha(placed.color->a * Alpha()) : GetColor();
        const Rect& uv = placed.glyph->uv;
        // The quad runs lower left, lower right, upper right, upper left, so the stored corners 1
        // and 3 change places.
        painter.AddQuad(placed.glyph->page->Ready(), {{{placed.corners[0], uv.min, ink},
                                                       {placed.corners[3], {uv.max.x, uv.min.y}, ink},
                                                       {placed.corners[2], uv.max, ink},
                                                       {placed.corners[1], {uv.min.x, uv.max.y}, ink}}});
    }
    if (caret) PaintCaret(painter, area);
}

void UiLabel::PaintCaret(UiPainter& painter, const Rect& area) {
    if (!caretPoint) {
        // A bar put into the text itself finds its place whatever the alignment and the breaks: it is the glyph
        // after those of the text before it.
        const TextStyle style{.size = size, .bold = bold};
        const std::string_view before = std::string_view(text).substr(0, *caret);
        // Only visible glyphs are counted. For "ab cd" with the caret at 3, "ab " has two glyphs
        // if the blank has none, and glyph 2 of "ab |cd" is the bar. Rich text is off here, so
        // that tags count as the characters they are.
        const std::size_t index = LayOutText(ParseRichText(before, style, false), area, align, wrap).glyphs.size();
        const std::string probe = fmt::format("{}|{}", before, std::string_view(text).substr(*caret));
        const TextLayout marked = LayOutText(ParseRichText(probe, style, false), area, align, wrap);
        // If the bar has no glyph, it stands at the left edge, about centred in height: from 0.52
        // of the size below the centre to 0.5 above.
        caretPoint = index < marked.glyphs.size()
                         ? Vec2(marked.glyphs[index].corners[0].x, marked.glyphs[index].baseline)
                         : Vec2(area.min.x, area.Center().y - size * 0.3f);
    }
    // At size 50 the bar is 4 wide and reaches from 11 below the baseline to 40 above.
    const Rect bar{{caretPoint->x, caretPoint->y - size * 0.22f},
                   {caretPoint->x + size * 0.08f, caretPoint->y + size * 0.8f}};
    painter.AddQuad(static_cast<const Sprite*>(nullptr), Batcher::MakeQuad(Mat4(1), bar, {{0, 0}, {1, 1}}, GetColor()));
}

}  // namespace engine
