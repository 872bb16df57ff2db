/*
 * Turns styled characters into placed glyphs, highlights and bounds, in the space of the given
 * area with y pointing up. The text is first cut into lines, because the total height decides
 * where the first one starts. Then each line is aligned by its own width and walked from left to
 * right with a pen.
 */
#include "platform/ui/text/text_layout.h"

#include "platform/ui/text/font.h"

namespace engine {
namespace {

constexpr float kItalicSlant = 0.2f;

struct Line {
    std::span<const StyledCharacter> characters;
    float size;
};

float Advance(const StyledCharacter& character) {
    return Font::GlyphOf(character.code, character.style.bold).advance * character.style.size;
}

float Width(std::span<const StyledCharacter> characters) {
    float width = 0;
    for (const StyledCharacter& character : characters) width += Advance(character);
    return width;
}

/// Takes one line, and the break after it, off the front of a text that is not empty.
Line TakeLine(std::span<const StyledCharacter>& text, float room) {
    std::size_t length = 0;
    std::optional<std::size_t> lastBlank;
    for (float width = 0; length < text.size() && text[length].code != '\n'; ++length) {
        // Noted before the width is tested, so a blank that itself overflows ends the line. With
        // room 10 and advances of 4, "ab cd" overflows at the blank (12): the line is "ab" and
        // "cd" remains.
        if (text[length].code == ' ') lastBlank = length;
        width += Advance(text[length]);
        // The first character stays even when it is wider than the room; otherwise nothing would
        // be taken and the caller's loop would not end.
        if (width > room && length > 0) {
            length = lastBlank.value_or(length);
            break;
        }
    }

    // Starting from the front character gives an empty line the size of the break that ends it.
    Line line{text.first(length), text.front().style.size};
    for (const StyledCharacter& character : line.characters) line.size = std::max(line.size, character.style.size);
    // One blank or line break is dropped with the line; a break inside a word drops nothing. A
    // line break at the very end of the text opens no further line.
    const bool atBreak = length < text.size() && (text[length].code == ' ' || text[length].code == '\n');
    text = text.subspan(length + atBreak);
    return line;
}

PlacedGlyph Place(const Glyph& glyph, const TextStyle& style, Vec2 pen) {
    const Vec2 low = glyph.box.min * style.size, high = glyph.box.max * style.size;
    PlacedGlyph placed{{low, {low.x, high.y}, high, {high.x, low.y}}, pen.y, style.color, &glyph};
    // The slant uses the height above the baseline, before the pen is added: a corner 50 above
    // moves 10 to the right, one below moves left.
    for (Vec2& corner : placed.corners) corner += pen + Vec2(style.italic ? corner.y * kItalicSlant : 0, 0);
    return placed;
}

}  // namespace

TextLayout LayOutText(std::span<const StyledCharacter> text, const Rect& area, Vec2 align, bool wrap) {
    std::vector<Line> lines;
    float height = 0;
    while (!text.empty()) {
        lines.push_back(TakeLine(text, wrap ? area.Size().x : INFINITY));
        height += lines.back().size * Font::kLineHeight;
    }

    const Vec2 origin = area.min + area.Size() * align;
    // With an area from 0 to 100, a text 40 high and `align.y` 0.5, the origin is at 50 and the
    // text runs from 70 down to 30.
    float top = origin.y + height * (1 - align.y);
    TextLayout layout{{}, {}, {origin, origin}};
    for (const Line& line : lines) {
        const float width = Width(line.characters);
        const float bottom = top - line.size * Font::kLineHeight;
        Vec2 pen(origin.x - width * align.x, top - line.size * Font::kAscent);
        layout.bounds = layout.bounds.Including({{pen.x, bottom}, {pen.x + width, top}});
        const StyledCharacter* marked = nullptr;
        for (const StyledCharacter& character : line.characters) {
            const TextStyle& style = character.style;
            const Glyph& glyph = Font::GlyphOf(character.code, style.bold);
            if (glyph.IsVisible()) layout.glyphs.push_back(Place(glyph, style, pen));
            // Characters under one mark share a highlight, which blanks widen too.
            if (style.mark && (!marked || marked->style.mark != style.mark)) {
                const Vec4& pad = style.markPadding;
                layout.marks.push_back(
                    {{{pen.x - pad[0], bottom - pad[3]}, {pen.x + pad[1], top + pad[2]}}, *style.mark});
            }
            // An unmarked character clears this, so the same mark after it starts a new highlight.
            marked = style.mark ? &character : nullptr;
            pen.x += glyph.advance * style.size;
            if (marked) layout.marks.back().area.max.x = pen.x + style.markPadding[1];
        }
        top = bottom;
    }
    return layout;
}

}  // namespace engine
