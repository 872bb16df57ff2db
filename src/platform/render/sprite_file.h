#pragma once

#include <array>
#include <cstdint>

namespace engine {

/// The start of baked/art/<name>.sprite. The levels' pixels follow it: premultiplied RGBA, bottom row first, each
/// level one Zstandard frame.
struct SpriteFileHeader {
    /// Change it whenever the layout or the baked picture changes.
    static constexpr std::uint32_t kVersion = 0x52'5A'53'01;
    static constexpr float kDrawingUnitsPerUnit = 100;

    struct Level {
        std::int32_t width = 0, height = 0;
        std::uint32_t offset = 0, length = 0;
    };

    std::uint32_t version = kVersion;
    /// Left, bottom, right, top: in world units, from the pivot.
    std::array<float, 4> bounds{};
    /// Left, bottom, right, top: the widths of the slices that do not stretch, in world units.
    std::array<float, 4> border{};
    std::uint32_t opaque = 0;
    /// Sharpest first, each half the size of the one before.
    std::array<Level, 4> levels{};
};

}  // namespace engine
