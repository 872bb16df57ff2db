#pragma once

#include <string_view>

#include "platform/core/math.h"

namespace engine {

class Batcher;

/// Text drawn straight into a batcher in screen pixels, for what lies over the game (Frame::OnDrawOverlay). With an
/// outline, the text is drawn first in that colour a pixel off in each direction.
void DrawOverlayText(Batcher& batcher, std::string_view text, const Rect& area, float size, bool bold, Color color,
                     Vec2 align, std::optional<Color> outline = std::nullopt);

}  // namespace engine
