#pragma once

#include <span>

#include "platform/engine.h"

namespace rozized {

namespace TextureColors {
/// Of a texture's RGBA bytes. The result's alpha is 0.
engine::Color AverageColorFromTexture(std::span<const std::uint8_t> pixels);
}  // namespace TextureColors

}  // namespace rozized
