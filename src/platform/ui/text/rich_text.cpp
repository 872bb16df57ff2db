/*
 * Turns a string into characters that each carry a complete style. ParseRichText offers each
 * possible tag to OpenTags and leaves whatever it refuses to TakeCharacter, as plain text.
 * OpenTags keeps a separate stack or count for each kind of tag, so closing one restores the value
 * before it, and different kinds may close in any order.
 */
#include "platform/ui/text/rich_text.h"

#include <bit>
#include <map>
#include <tuple>

#include "platform/core/text.h"

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr float kLargestSize = 1000;

// The text must not be empty. At least one byte is always taken, so the caller's loop comes to an
// end.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length: 0xE2 has three. None means ASCII, and a single one is
    // a continuation byte with no start.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;

    // Keeps the payload bits of the first byte. For E2 82 AC that is 2, then 0x82, then 0x20AC,
    // the euro sign.
    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte is not taken, so a good character after a broken one is still read.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return code;
}

std::optional<Color> ParseColor(std::string_view text) {
    static const std::map<std::string_view, std::string_view> kNamed = {
        {"black", "#000000"}, {"white", "#FFFFFF"}, {"grey", "#808080"},   {"red", "#FF0000"},
        {"green", "#008000"}, {"blue", "#0000FF"},  {"yellow", "#FFFF00"}, {"orange", "#FFA500"}};
    const auto named = kNamed.find(text);
    return Color::Parse(named != kNamed.end() ? named->second : text);
}

/// The tags that are open, innermost last.
class OpenTags {
public:
    explicit OpenTags(const TextStyle& base) : base(base) {}

    /// False when `tag`, the text between the angle brackets, means nothing here.
    bool Apply(std::string_view tag) {
        // The new count is never zero here, so it converts to true. Counting means that two
        // openings need two closings.
        if (tag == "b") return ++bold;
        if (tag == "i") return ++italic;
        if (tag == "/b") return Close(bold);
        if (tag == "/i") return Close(italic);
        if (tag == "/color") return Close(colors);
        if (tag == "/size") return Close(sizes);
        if (tag.starts_with("color=")) return Open(colors, ParseColor(tag.substr(6)));
        if (tag == "/mark") return Close(marks);
        if (tag == "/font") return Close(fonts);
        // Style never reads this stack; it is there so that the closing tag finds something to
        // close.
        if (tag.starts_with("font=")) return Open(fonts, std::optional(true));
        if (tag.starts_with("mark=")) return Open(marks, ParseMark(tag.substr(5)));
        if (tag.starts_with("size=")) {
            const std::optional<float> size = ParseFloat(tag.substr(5));
            // Open runs only for a size in range, so a refused tag leaves the stack unchanged.
            return size && *size > 0 && *size <= kLargestSize && Open(sizes, size);
        }
        return false;
    }

    TextStyle Style() const {
        // The innermost value wins. Bold and italic add to the base, so no tag can switch off what
        // the base sets.
        TextStyle style{sizes.empty() ? base.size : sizes.back(),
                        base.bold || bold > 0,
                        base.italic || italic > 0,
                        colors.empty() ? base.color : colors.back(),
                        base.mark,
                        base.markPadding};
        // Colour and padding come from the same mark: an inner one without padding gets zero, not
        // the outer one's.
        if (!marks.empty())
            std::tie(style.mark, style.markPadding) = std::pair(marks.back().color, marks.back().padding);
        return style;
    }

private:
    struct Mark {
        Color color;
        Vec4 padding{0};
    };

    /// "#RRGGBBAA", then optionally ` padding="l, r, t, b"`; the quotes may be curly, or missing.
    static std::optional<Mark> ParseMark(std::string_view text) {
        const std::size_t blank = text.find(' ');
        const std::optional<Color> color = ParseColor(text.substr(0, blank));
        if (!color) return std::nullopt;
        Mark mark{*color};
        if (blank == text.npos) return mark;
        std::string_view rest = Trim(text.substr(blank));
        if (!rest.starts_with("padding=")) return std::nullopt;
        std::string numbers(rest.substr(8));
        for (const std::string_view quote : {"\"", "\u201C", "\u201D"}) numbers = ReplaceAll(numbers, quote, "");
        const std::vector<std::string> parts = Split(numbers, ',');
        // Anything but four numbers refuses the whole tag, colour included.
        if (parts.size() != 4) return std::nullopt;
        for (int i = 0; i < 4; ++i) {
            const std::optional<float> value = ParseFloat(Trim(parts[i]));
            if (!value) return std::nullopt;
            mark.padding[i] = *value;
        }
        return mark;
    }

    template <class T>
    static bool Open(std::vector<T>& values, std::optional<T> value) {
        if (value) values.push_back(*value);
        return value.has_value();
    }
    template <class T>
    static bool Close(std::vector<T>& values) {
        // A closing tag with nothing open is refused, and so shows up as text.
        if (values.empty()) return false;
        values.pop_back();
        return true;
    }
    static bool Close(int& depth) {
        if (depth == 0) return false;
        --depth;
        return true;
    }

    TextStyle base;
    int bold = 0, italic = 0;
    std::vector<Color> colors;
    std::vector<float> sizes;
    std::vector<Mark> marks;
    std::vector<bool> fonts;
};

}  // namespace

std::vector<StyledCharacter> ParseRichText(std::string_view text, const TextStyle& base, bool tags) {
    std::vector<StyledCharacter> characters;
    OpenTags open(base);
    while (!text.empty()) {
        if (tags && text.front() == '<') {
            // Stops at either bracket: if another opening one comes first, the earlier one is
            // plain text and the later one gets its own chance.
            const std::size_t end = text.find_first_of("<>", 1);
            if (end != text.npos && text[end] == '>' && open.Apply(text.substr(1, end - 1))) {
                text.remove_prefix(end + 1);
                continue;
            }
        }
        // After a refused tag only the opening bracket is taken here, and the rest is scanned
        // again.
        characters.push_back({TakeCharacter(text), open.Style()});
    }
    return characters;
}

}  // namespace engine
