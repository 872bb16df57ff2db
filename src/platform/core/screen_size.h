#pragma once

#include "platform/core/math.h"
#include "platform/core/text.h"

namespace engine {

/// Reads "WIDTHxHEIGHT" from a command line; null when that is malformed or absurd.
inline std::optional<Vec2i> ParseScreenSize(std::string_view text) {
    const std::vector<std::string> sides = Split(text, 'x');
    const Vec2i size(ParseInt(sides.front()).value_or(0), ParseInt(sides.back()).value_or(0));
    const bool sensible = sides.size() == 2 && std::min(size.x, size.y) >= 120 && std::max(size.x, size.y) <= 8192;
    return sensible ? std::optional(size) : std::nullopt;
}

}  // namespace engine
