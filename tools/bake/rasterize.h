#pragma once

#include <string>
#include <string_view>

namespace bake {

/// The bytes of the sprite file for a drawing. Throws std::runtime_error when the drawing cannot be used.
std::string RasterizeSprite(std::string_view svg);

}  // namespace bake
