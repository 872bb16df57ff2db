#pragma once

#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace engine {

struct TextStyle {
    float size = 48;
    bool bold = false;
    bool italic = false;
    /// Unset: the label's own.
    std::optional<Color> color = {};
    /// A highlight behind the characters.
    std::optional<Color> mark = {};
    /// How far the highlight reaches beyond them: left, right, top, bottom.
    Vec4 markPadding{0};
};

struct StyledCharacter {
    char32_t code;
    TextStyle style;
};

/// Decodes UTF-8 and, if `tags` is set, `<b>`, `<i>`, `<size=40>`, `<color=#RRGGBB>` (or a colour's name),
/// `<mark=#RRGGBBAA padding="l, r, t, b">` and `<font="Name">` with their closing tags. There is one typeface, so
/// `font` changes nothing. Whatever is not a well-formed tag stays in the text as it is; a tag left open lasts to the
/// end.
std::vector<StyledCharacter> ParseRichText(std::string_view text, const TextStyle& base, bool tags = true);

}  // namespace engine
