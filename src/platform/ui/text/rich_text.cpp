#include "platform/ui/text/rich_text.h"

#include "platform/core/text.h"

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr float kLargestSize = 1000;

char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;

    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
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
        if (tag == "b") return ++bold;
        if (tag == "i") return ++italic;
        if (tag == "/b") return Close(bold);
        if (tag == "/i") return Close(italic);
        if (tag == "/color") return Close(colors);
        if (tag == "/size") return Close(sizes);
        if (tag.starts_with("color=")) return Open(colors, ParseColor(tag.substr(6)));
        if (tag.starts_with("size=")) {
            const std::optional<float> size = ParseFloat(tag.substr(5));
            return size && *size > 0 && *size <= kLargestSize && Open(sizes, size);
        }
        return false;
    }

    TextStyle Style() const {
        return {sizes.empty() ? base.size : sizes.back(), base.bold || bold > 0, base.italic || italic > 0,
                colors.empty() ? base.color : colors.back()};
    }

private:
    template <class T>
    static bool Open(std::vector<T>& values, std::optional<T> value) {
        if (value) values.push_back(*value);
        return value.has_value();
    }
    template <class T>
    static bool Close(std::vector<T>& values) {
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
};

}  // namespace

std::vector<StyledCharacter> ParseRichText(std::string_view text, const TextStyle& base, bool tags) {
    std::vector<StyledCharacter> characters;
    OpenTags open(base);
    while (!text.empty()) {
        if (tags && text.front() == '<') {
            const std::size_t end = text.find_first_of("<>", 1);
            if (end != text.npos && text[end] == '>' && open.Apply(text.substr(1, end - 1))) {
                text.remove_prefix(end + 1);
                continue;
            }
        }
        characters.push_back({TakeCharacter(text), open.Style()});
    }
    return characters;
}

}  // namespace engine
