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

/// The window of that shape that fits in the room that a display leaves it, so that no button lies off the display;
/// never larger than was asked.
inline Vec2i FitScreenSize(Vec2i wanted, Vec2i room) {
    if (room.x <= 0 || room.y <= 0 || (wanted.x <= room.x && wanted.y <= room.y)) return wanted;
    const auto across = [](int side, int over, int under) { return int(int64_t(side) * over / under); };
    if (int64_t(wanted.x) * room.y > int64_t(room.x) * wanted.y) return {room.x, across(wanted.y, room.x, wanted.x)};
    return {across(wanted.x, room.y, wanted.y), room.y};
}

}  // namespace engine
