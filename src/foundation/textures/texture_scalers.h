#pragma once

#include "platform/render/texture.h"

namespace rozized {

/// Resizes a texture by drawing it.
namespace GPUTextureScaler {
enum class FilterMode { Bilinear, Trilinear };

std::shared_ptr<engine::Texture> GetScaledTexture(engine::Texture& source, int width, int height,
                                                  FilterMode mode = FilterMode::Trilinear);
void Scale(engine::Texture& texture, int width, int height, FilterMode mode = FilterMode::Trilinear);
}  // namespace GPUTextureScaler

/// Resizes a texture in place, with its rows spread over the processors.
namespace TextureScale {
void Point(engine::Texture& texture, int newWidth, int newHeight);
void Bilinear(engine::Texture& texture, int newWidth, int newHeight);
}  // namespace TextureScale

}  // namespace rozized
