/*
 * Averages red, green and blue over the whole pixels of a byte span, rounding down, and gives the
 * clear color when there is none.
 */
#include "foundation/textures/texture_colors.h"

namespace rozized {

engine::Color TextureColors::AverageColorFromTexture(std::span<const std::uint8_t> pixels) {
    const std::size_t count = pixels.size() / 4;
    if (count == 0) return engine::Color::Clear();
    std::array<std::size_t, 4> sums{};
    // Ten bytes make two pixels; the last two bytes are left out.
    for (std::size_t i = 0; i < count * 4; ++i) sums[i % 4] += pixels[i];
    const auto mean = [&](int channel) { return static_cast<int>(sums[channel] / count); };
    return engine::Color::FromBytes(mean(0), mean(1), mean(2), 0);
}

}  // namespace rozized
