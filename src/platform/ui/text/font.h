#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "platform/core/math.h"

namespace engine {

namespace gpu {
class Image;
}

/// A square of drawn characters, as white as each covers its pixels. It lives only on the graphics side.
class GlyphPage {
public:
    static constexpr int kSize = 1024;

    /// Clear.
    GlyphPage();
    ~GlyphPage();
    GlyphPage(const GlyphPage&) = delete;

    void Write(Vec2i corner, Vec2i size, std::span<const std::uint8_t> coverage);
    /// With its smaller sizes made again after a write, for text drawn smaller than the characters are.
    const gpu::Image& Ready() const;

private:
    std::unique_ptr<gpu::Image> image;
    mutable bool written = false;
};

/// Lengths are for a font size of 1, from the pen's place on the baseline.
struct Glyph {
    bool IsVisible() const { return page != nullptr; }

    float advance = 0;
    Rect box;
    const GlyphPage* page = nullptr;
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
