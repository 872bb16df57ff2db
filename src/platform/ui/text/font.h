#pragma once

#include "platform/core/math.h"

namespace engine {

class Texture;

/// Lengths are for a font size of 1, from the pen's place on the baseline.
struct Glyph {
    bool IsVisible() const { return page != nullptr; }

    float advance = 0;
    Rect box;
    const Texture* page = nullptr;
    Rect uv;
};

/// The game's typeface. Each character is drawn once, large, when it is first needed.
class Font {
public:
    static constexpr float kLineHeight = 1.25f;
    /// From the top of a line to its baseline.
    static constexpr float kAscent = 0.98f;

    /// Lasts as long as the process. Throws when the font's file cannot be read.
    static const Glyph& GlyphOf(char32_t code, bool bold);
};

}  // namespace engine
