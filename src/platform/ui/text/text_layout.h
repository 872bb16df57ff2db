#pragma once

#include <array>
#include <span>

#include "platform/ui/text/rich_text.h"

namespace engine {

struct Glyph;

/// One visible character.
struct PlacedGlyph {
    /// Lower left, upper left, upper right, lower right.
    std::array<Vec2, 4> corners;
    float baseline = 0;
    std::optional<Color> color;
    const Glyph* glyph = nullptr;
};

/// A highlight behind a run of characters of one line.
struct PlacedMark {
    Rect area;
    Color color;
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    /// Drawn before the glyphs.
    std::vector<PlacedMark> marks;
    /// Around the lines.
    Rect bounds;
};

/// `align` says where the text gathers in the area: [0, 1] is the top left corner. With `wrap`, lines break at blanks,
/// and inside a word only when that is wider than the area.
TextLayout LayOutText(std::span<const StyledCharacter> text, const Rect& area, Vec2 align, bool wrap);

}  // namespace engine
