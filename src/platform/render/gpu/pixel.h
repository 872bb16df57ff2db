/*
 * Converts between float colours and four-byte pixels, one byte for each channel.
 */
#pragma once

#include <cmath>
#include <cstdint>

#include "platform/core/math.h"

namespace engine {

/// A colour in bytes.
struct Pixel {
    static Pixel From(Color color) { return {Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)}; }
    Color ToColor() const { return Color::FromBytes(r, g, b, a); }
    bool operator==(const Pixel&) const = default;

    std::uint8_t r = 0, g = 0, b = 0, a = 0;

private:
    // Clamping first keeps the product within a byte, and rounding takes 0.5 to 128, not 127.
    static std::uint8_t Byte(float value) { return static_cast<std::uint8_t>(std::lround(Clamp01(value) * 255)); }
};

}  // namespace engine
